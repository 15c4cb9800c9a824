#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

class zvBikeController;

/// Hands the rider's Steer, Accelerate and Reverse to a geared bike in each physics step.
class zvDrivableBike : public zvPlacementBehaviour {
  ZV_TYPE(zvDrivableBike, zvPlacementBehaviour);

 public:
  Ref<zvBikeController> target;  ///< Found among the children when empty.

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void SetPlayerTarget(const Ref<zvPlayer>& controls);
  /// The bike's steer and throttle at rest, and no boost.
  void ResetVehicle();

 protected:
  void Enabled() override;
  void PhysicsStep() override;
};

}  // namespace game
