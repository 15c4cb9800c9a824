#pragma once

#include "game/mechanics/travel/portaloos.h"
#include "game/prelude.h"

namespace game {

class zvGroundVehicle;

/// Hands the rider's stick and Jump to a ground vehicle such as the sled, and freezes the vehicle while it is left
/// alone far from every player.
class zvDrivableBody : public zvTablePlacementBehaviour {
  ZV_TYPE(zvDrivableBody, zvTablePlacementBehaviour);

 public:
  Ref<zvGroundVehicle> target;   ///< Found among the children when empty.
  bool isGrounded = false;       ///< Held for the scene data.
  float submergenceFactor = 0;   ///< Held for the scene data.
  float lastControlledTime = 0;  ///< Game time, seconds.

  using zvTablePlacementBehaviour::ActivatePlayerControl;
  using zvTablePlacementBehaviour::DeactivatePlayerControl;
  void ActivatePlayerControl(const Value& table) override;
  void DeactivatePlayerControl(const Value& table) override;
  void SetPlayerTarget(const Ref<zvPlayer>& controls) { player = controls; }
  void ResetVehicle();
  void DeactivateControls();
  void OpenDoors() {}
  void ShutDoors() {}
  void UpdatePhysicalControls() {}

 protected:
  void Created() override { lastControlledTime = Clock::Now(); }
  void Enabled() override;
  void Frame() override;
  void PhysicsStep() override;
};

}  // namespace game
