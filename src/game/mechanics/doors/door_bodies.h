#pragma once

#include "game/mechanics/doors/door_kinds.h"
#include "game/mechanics/physics/body_helper.h"

namespace game {

class zvAutoDoorMotor;
class zvAutoDoorTrigger;

/// A door body that slides along a world axis, steered by its motor through the physics step, so that it pushes
/// what is in its way. It may find its motor by id, and starts in the kinematic state it has.
class zvSlidingDoorBody : public zvBodyHelper {
  ZV_TYPE(zvSlidingDoorBody, zvBodyHelper);

 public:
  DoorSlideAxis doorAxis = DoorSlideAxis::Y;
  bool seekMotor = false;  ///< Takes the last motor of the scene whose id is `motorId`.
  std::string motorId;
  Ref<zvAutoDoorMotor> motor;                                 ///< The one on the same object when empty.
  float displaceDoor = 1;                                     ///< Metres from closed to open.
  float closedValue = 0, openValue = 0, desiredPosition = 0;  ///< World coordinates on the axis, metres.
  Vec3 closedPosition, openPosition, doorFwd, doorUp;
  float startDisplace = 1.5f;  ///< Metres along the axis from where it is placed to where it is shut.
  bool startClosed = true;

  /// Takes its motor and records its poses; without a motor it does nothing, and may be called again.
  void SetToMotor();
  void ApplyMotor(float openState);
  void StopMotor(bool kinematic) { SetKinematic(kinematic); }

 protected:
  void Started() override;
};

/// The town's door body: it slides along its own transform's axis and starts kinematic.
class zvVoverizDoorBody : public zvBodyHelper {
  ZV_TYPE(zvVoverizDoorBody, zvBodyHelper);

 public:
  DoorSlideAxis doorAxis = DoorSlideAxis::Y;
  Ref<zvAutoDoorMotor> motor;  ///< The one on the same object when empty.
  float displaceDoor = 1;      ///< Metres.
  float closedValue = 0, openValue = 0, desiredPosition = 0;
  Vec3 closedPosition, openPosition, doorRight, doorFwd, doorUp;
  float startDisplace = 1.5f;  ///< Metres.
  bool startClosed = true;
  Vec3 startPosition;

  void CalculateValues();
  void ApplyMotor(float openState);
  void StopMotor(bool kinematic) { SetKinematic(kinematic); }

 protected:
  void Started() override;

 private:
  Vec3 Axis() const;
};

/// A body that rolls as its automatic door opens: back first, then aside while turning.
class zvLOLDoorBody : public zvBodyHelper {
  ZV_TYPE(zvLOLDoorBody, zvBodyHelper);

 public:
  Ref<zvAutoDoorTrigger> motor;  ///< The one on the same object when empty.
  Ref<SceneObject> rollDoor;
  zvRollingMotion motion;

  void ApplyMotor(float openState) { motion.Apply(rollDoor, openState); }
  void StopMotor(bool kinematic) { SetKinematic(kinematic); }

 protected:
  void Started() override;
};

}  // namespace game
