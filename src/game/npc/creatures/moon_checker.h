#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

/// On a placement: on the moon the bodies on it feel heavier. Where a frog sits in it in the shire, it only logs.
class zvMoonChecker : public zvPlacementBehaviour {
  ZV_TYPE(zvMoonChecker, zvPlacementBehaviour);

 public:
  static constexpr float kCheckInterval = 20;  ///< Seconds between its logs while activated.

  bool activated = false;
  float entryTime = 0;  ///< Game seconds.
  bool checkMoon = false;
  float massMultiplier = 2;  ///< Times its body's mass, of the extra weight.

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;

 protected:
  void Started() override;
  void LateFrame() override;
};

}  // namespace game
