#pragma once

#include "game/prelude.h"

namespace game {

/// A cannon that fires an avatar: it turns its turret and raises its barrel within limits, and opens and shuts the
/// hatch through which the avatar climbs in. Its seat only takes a new avatar while it is ready.
class zvCannonMechanics : public Component {
  ZV_TYPE(zvCannonMechanics, Component);

 public:
  Ref<SceneObject> cannonTurret;  ///< Without one the cannon does not aim at all.
  Ref<SceneObject> cannonBarrel;
  Ref<SceneObject> door;
  float maxElevation = 70;  ///< Degrees added to the barrel's rest angle about its X axis.
  float minElevation = -20;
  float maxRotation = 40;  ///< Degrees added to the turret's rest angle about its Y axis.
  float minRotation = -40;
  bool allowRotation = true;  ///< Despite its name, it lets the barrel rise and fall; the turret turns regardless.
  float doorOpen = -135;      ///< Degrees about the hatch's Y axis.
  float doorClosed = 0;
  float turretLocalY = 0;  ///< The turret's rest angle.
  float barrelLocalX = 0;  ///< The barrel's rest angle.
  float elevation = 0;
  float rotation = 0;
  bool cannonReady = true;
  bool hasDoor = false;
  bool hasTurret = false;
  bool doorOpening = false;
  bool doorClosing = false;

  void OpenDoor();
  void CloseDoor();
  /// Adds the steps, in degrees, to the turret's turn and the barrel's rise, each within its limits.
  void UpdateState(float rotationStep, float elevationStep);
  /// Brings the barrel back to its rest and the hatch open, frame by frame.
  Routine ResetCannon();

 protected:
  void Started() override;

 private:
  void SetDoorAngle(float angle);
  Routine OpenDoorRoutine();
  Routine CloseDoorRoutine();
};

}  // namespace game
