/*
 * Turns a door's open state into the pose of a body. The two sliding bodies measure a closed and
 * an open position from where they are placed, subscribe to their motor's apply and stop events,
 * and then move to their starting pose. Each apply makes the body non-kinematic and gives it a new
 * target, and each stop sets the kinematic state the motor passes. The rolling body listens to a
 * door trigger instead and poses a separate object.
 */
#include "game/mechanics/doors/door_bodies.h"

#include "game/mechanics/doors/auto_door_trigger.h"

namespace game {

ZV_DESCRIBE(zvSlidingDoorBody, "zvMechanics") {
  ZV_FIELDS(doorAxis, seekMotor, motorId, motor, displaceDoor, startDisplace, startClosed);
  ZV_OPERATIONS(SetToMotor);
}
ZV_DESCRIBE(zvVoverizDoorBody, "zvMechanics") { ZV_FIELDS(doorAxis, motor, displaceDoor, startDisplace, startClosed); }
ZV_DESCRIBE(zvLOLDoorBody, "zvMechanics") { ZV_FIELDS(motor, rollDoor, motion); }

namespace {

/// The object's own direction for an axis, or none for a value out of range.
Vec3 Direction(const Ref<SceneObject>& object, DoorSlideAxis axis) {
  switch (axis) {
    case DoorSlideAxis::X: return object->Right();
    case DoorSlideAxis::Y: return object->Up();
    case DoorSlideAxis::Z: return object->Forward();
  }
  return kZero;
}

/// Only 0 to 2 name a coordinate.
int Coordinate(DoorSlideAxis axis) { return Clamp(static_cast<int>(axis), 0, 2); }

}  // namespace

void zvSlidingDoorBody::Started() {
  // If no id matches, a motor assigned beforehand stays, and SetToMotor looks on this object only
  // when there is none.
  if (seekMotor)
    for (const auto& candidate : FindAllInScenes<zvAutoDoorMotor>())
      if (candidate->id == motorId) motor = candidate;
  SetToMotor();
}

void zvSlidingDoorBody::SetToMotor() {
  if (!motor) motor = Get<zvAutoDoorMotor>();
  if (!motor) return;
  // Everything is measured from where the body stands now, so this must run while it is still at
  // its placed position. An unrotated door at height 2 with the default values gets closedValue
  // 3.5 and openValue 4.5, and an open state of 0.5 then aims at 4.
  const Vec3 p = position();
  const Vec3 d = Direction(Owner(), doorAxis);
  closedValue = p[Coordinate(doorAxis)] + startDisplace;
  openValue = closedValue + displaceDoor;
  closedPosition = p + d * startDisplace;
  openPosition = closedPosition + d * displaceDoor;
  motor->onApplyMotor.Add(this, &Self::ApplyMotor);
  motor->onStopMotor.Add(this, &Self::StopMotor);
  doorFwd = Owner()->Forward();
  doorUp = Owner()->Up();
  MoveTo(startClosed ? closedPosition : openPosition, doorFwd, doorUp, true);
}

void zvSlidingDoorBody::ApplyMotor(float openState) {
  desiredPosition = closedValue + (openValue - closedValue) * openState;
  SetKinematic(false);
  Vec3 target = closedPosition;
  target[Coordinate(doorAxis)] = desiredPosition;
  MoveToPosition(target, doorFwd, doorUp);
}

void zvVoverizDoorBody::Started() {
  if (!motor) motor = Get<zvAutoDoorMotor>();
  if (!motor) return;
  startPosition = Owner()->Position();
  motor->onApplyMotor.Add(this, &Self::ApplyMotor);
  motor->onStopMotor.Add(this, &Self::StopMotor);
  // Needs startPosition from above, and fills the axes and positions that the move below reads.
  CalculateValues();
  SetKinematic(true);
  MoveTo(startClosed ? closedPosition : openPosition, doorFwd, doorUp, true);
}

Vec3 zvVoverizDoorBody::Axis() const {
  switch (doorAxis) {
    case DoorSlideAxis::X: return doorRight;
    case DoorSlideAxis::Y: return doorUp;
    case DoorSlideAxis::Z: return doorFwd;
  }
  return kZero;
}

void zvVoverizDoorBody::CalculateValues() {
  doorFwd = Owner()->Forward();
  doorUp = Owner()->Up();
  doorRight = Owner()->Right();
  // Values here are offsets from closedPosition, not world coordinates: with displaceDoor 1, an
  // open state of 0.5 gives a desiredPosition of 0.5.
  closedValue = 0;
  openValue = displaceDoor;
  closedPosition = startPosition + Axis() * startDisplace;
  openPosition = closedPosition + Axis() * displaceDoor;
}

void zvVoverizDoorBody::ApplyMotor(float openState) {
  desiredPosition = displaceDoor * openState;
  SetKinematic(false);
  MoveTo(closedPosition + Axis() * desiredPosition, doorFwd, doorUp);
}

void zvLOLDoorBody::Started() {
  if (!motor) motor = Get<zvAutoDoorTrigger>();
  if (!motor || !rollDoor) return;
  // The pose must be recorded before the first ApplyMotor, which interpolates from the recorded
  // values and would otherwise start from zeros.
  motion.Record(rollDoor);
  motor->onRenderDoor.Add(this, &Self::ApplyMotor);
  ApplyMotor(0);
}

}  // namespace game
