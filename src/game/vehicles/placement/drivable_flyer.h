#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

class zvFlyingVehicle;
class zvGimbalController;

/// What the copter and the drone share: a flying vehicle that rests parked until it is flown, freezes while left
/// alone far from every player, and burns out 5 s after a crash.
class zvDrivableFlyingMachine : public zvPlacementController {
  ZV_TYPE(zvDrivableFlyingMachine, zvPlacementController);

 public:
  static constexpr float kBurnOut = 5;     ///< Seconds from a crash to the final explosion.
  static constexpr float kAboveWater = 5;  ///< Metres that an unflown machine keeps above the water.

  Ref<zvFlyingVehicle> target;   ///< Found among the children when empty.
  bool isGrounded = false;       ///< Held for the scene data.
  float submergenceFactor = 0;   ///< Metres that a flown drone may sink nearer the water.
  float lastControlledTime = 0;  ///< Game time, seconds.
  bool hasCrashed = false;
  Ref<SceneObject> finalExplosion;  ///< Template.
  Ref<SceneObject> brokenGo;
  Ref<SceneObject> fixedGo;
  float crashTime = 0;  ///< Game time, seconds.
  bool isBroken = false;
  bool isComplete = false;  ///< Burnt out.
  bool isParked = false;
  List<Ref<SceneObject>> parkedDisplay;
  List<Ref<SceneObject>> flightDisplay;

  void SetParked();
  void SetFlight();
  void SetDestroyed();
  void SetPlayerTarget(const Ref<zvPlayer>& controls) { player = controls; }
  void DeactivateControls() { isControlled = false; }
  void ResetVehicle() {}
  void OpenDoors() {}
  void UpdatePhysicalControls() {}

 protected:
  void Created() override { lastControlledTime = Clock::Now(); }
  void Enabled() override;
  void Frame() override;
  void PhysicsStep() override;
  /// This machine's part of a step while it is flown; the target and the player are set.
  virtual void ControlledStep() {}

 private:
  void ShowDisplays(bool parked);
};

/// A helicopter flown from its seat; it never parks by itself.
class zvDrivableCopter : public zvDrivableFlyingMachine {
  ZV_TYPE(zvDrivableCopter, zvDrivableFlyingMachine);

 public:
  Ref<SceneObject> beacon;  ///< Shown when a challenge asks for it.

  zvDrivableCopter() { isParked = true; }

  bool IsBroken() const { return isBroken || hasCrashed; }
  void ActivateBeacon();
  void MysteryToiletPassthrough();

 protected:
  void Created() override;
};

/// What a drone's pilot would ask of it; made on first use, and never filled.
struct zvDroneInput {
  ZV_STRUCT(zvDroneInput);
  float forward = 0;
  float reverse = 0;
  float steer = 0;
  bool handbrake = false;
  bool exit = false;
};

/// A camera drone flown from a pod: it parks when its pilot leaves, and Focus and the pitch buttons aim its gimbal.
class zvDrivableFantom : public zvDrivableFlyingMachine {
  ZV_TYPE(zvDrivableFantom, zvDrivableFlyingMachine);

 public:
  Ref<zvGimbalController> gimble;  ///< Found among the children when empty.
  bool hasGimble = false;
  bool canPark = true;

  zvDroneInput& input();
  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;

 protected:
  void Created() override;
  void ControlledStep() override;

 private:
  std::optional<zvDroneInput> _input;
};

}  // namespace game
