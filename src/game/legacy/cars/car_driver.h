#pragma once

#include "game/frog/player/placement_behaviour.h"

namespace game::Trelvane {

class CarControl;

/// Puts the seated player's pedals and stick on an older car: Accelerate drives, Reverse brakes and, nearly
/// stopped, backs; the stick steers; Handbrake locks the rear.
class zvOlderCarDriver : public zvPlacementBehaviour {
  ZV_TYPE(zvOlderCarDriver, zvPlacementBehaviour);

 public:
  static constexpr float kBackFrom = 0.5f;  ///< Metres per second below which Reverse backs.

  Ref<CarControl> car;  ///< Found above when empty.

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;

 protected:
  void Frame() override;

 private:
  /// Lets go of every pedal.
  void Release();
};

}  // namespace game::Trelvane
