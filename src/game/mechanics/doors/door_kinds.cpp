/*
 * Poses the visible parts of a door from a single open state. Started finds the trigger, lets the
 * subclass record its closed pose and derive the open one, and subscribes RenderDoors only if that
 * succeeded. The render methods therefore rely on Record having checked their parts and filled
 * their values. The side leaves are placed whole, while the other kinds rewrite just the
 * coordinates they drive and keep the rest of the local pose.
 */
#include "game/mechanics/doors/door_kinds.h"

#include "game/mechanics/doors/auto_door_trigger.h"

namespace game {

ZV_DESCRIBE(zvAutoDoorKind, "zvMechanics") { ZV_FIELDS(trigger); }
ZV_DESCRIBE(zvSideSlidingDoor, "zvMechanics") { ZV_FIELDS(doorRight, doorLeft, doorVector, moveLeft, moveRight); }
ZV_DESCRIBE(zvSlidingDoor, "zvMechanics") { ZV_FIELDS(door, displaceDoor, doorAxis); }
ZV_DESCRIBE(zvMouthDoor, "zvMechanics") { ZV_FIELDS(doorTop, doorBottom, moveUp, moveDown); }
ZV_DESCRIBE(zvRollingMotion, "zvMechanics") { ZV_FIELDS(pushBack, pushSide, rot); }
ZV_DESCRIBE(zvRollingDoor, "zvMechanics") { ZV_FIELDS(rollDoor, motion); }
ZV_DESCRIBE(zvRotatingDoor, "zvMechanics") { ZV_FIELDS(door, rotateDoor, doorAxis); }
ZV_DESCRIBE(zvLiftDoor, "zvMechanics") { ZV_FIELDS(lift, moveUp); }

namespace {

// Linear and not clamped: from 2 to 3, a state of 0.25 gives 2.25, and a state above 1 would pass
// the open value.
float Between(float closed, float open, float s) { return closed + (open - closed) * s; }

// Guards the casts that index a vector by axis; a door whose axis fails this is not subscribed and
// stays still.
bool IsAxis(DoorSlideAxis axis) { return static_cast<int>(axis) >= 0 && static_cast<int>(axis) <= 2; }

void SetLocalY(const Ref<SceneObject>& object, float y) {
  Vec3 local = object->LocalPosition();
  local.y = y;
  object->SetLocalPosition(local);
}

}  // namespace

void zvAutoDoorKind::Started() {
  if (!trigger) trigger = Get<zvAutoDoorTrigger>();
  if (!trigger || !Record()) return;
  trigger->onRenderDoor.Add(this, &Self::RenderDoors);
}

bool zvSideSlidingDoor::Record() {
  if (!doorLeft || !doorRight) return false;
  closedLeft = doorLeft->LocalPosition();
  closedRight = doorRight->LocalPosition();
  // The default moves of 1 and -1 send the leaves equally far in opposite directions. The vector
  // is not normalised, so its length scales both.
  openLeft = closedLeft + doorVector * moveLeft;
  openRight = closedRight + doorVector * moveRight;
  return true;
}

void zvSideSlidingDoor::RenderDoors(float s) {
  doorLeft->SetLocalPosition(closedLeft + (openLeft - closedLeft) * s);
  doorRight->SetLocalPosition(closedRight + (openRight - closedRight) * s);
}

bool zvSlidingDoor::Record() {
  if (!door || !IsAxis(doorAxis)) return false;
  closedValue = door->LocalPosition()[static_cast<int>(doorAxis)];
  openValue = closedValue + displaceDoor;
  return true;
}

void zvSlidingDoor::RenderDoors(float s) {
  Vec3 local = door->LocalPosition();
  local[static_cast<int>(doorAxis)] = Between(closedValue, openValue, s);
  door->SetLocalPosition(local);
}

bool zvMouthDoor::Record() {
  if (!doorTop || !doorBottom) return false;
  closedTopY = doorTop->LocalPosition().y;
  closedBottomY = doorBottom->LocalPosition().y;
  // Both moves are signed offsets, so the lower jaw goes down because moveDown is negative by
  // default.
  openTopY = closedTopY + moveUp;
  openBottomY = closedBottomY + moveDown;
  return true;
}

void zvMouthDoor::RenderDoors(float s) {
  SetLocalY(doorTop, Between(closedTopY, openTopY, s));
  SetLocalY(doorBottom, Between(closedBottomY, openBottomY, s));
}

// Expects a door that is present, which callers check first, and must run while it stands closed
// and before any Apply.
void zvRollingMotion::Record(const Ref<SceneObject>& door) {
  closedBack = door->LocalPosition().z;
  closedSide = door->LocalPosition().x;
  closedRot = door->LocalEuler().z;
  openBack = closedBack + pushBack;
  openSide = closedSide + pushSide;
  openRot = closedRot + rot;
}

void zvRollingMotion::Apply(const Ref<SceneObject>& door, float s) const {
  if (!door) return;
  // Two overlapping ramps split the motion at 0.25. At 0.125 back is 0.5 and aside 0; at 0.25 back
  // is full and aside still 0; at 0.625 aside is 0.375 * 4 / 3 = 0.5, which with the default rot
  // is 60 degrees of turn; at 1 both are full.
  const float back = std::min(1.0f, 4 * s);
  const float aside = std::max(0.0f, (s - 0.25f) * 4 / 3);
  const Vec3 local = door->LocalPosition();
  const Vec3 euler = door->LocalEuler();
  door->SetLocalPose({Between(closedSide, openSide, aside), local.y, Between(closedBack, openBack, back)},
                     FromEuler({euler.x, euler.y, Between(closedRot, openRot, aside)}));
}

bool zvRollingDoor::Record() {
  if (!rollDoor) return false;
  motion.Record(rollDoor);
  return true;
}

bool zvRotatingDoor::Record() {
  if (!door || !IsAxis(doorAxis)) return false;
  closedValue = door->LocalEuler()[static_cast<int>(doorAxis)];
  // The angle is interpolated as a plain number, so the door sweeps all of rotateDoor in the
  // direction of its sign: from 30 to 135 by default, passing 82.5 halfway.
  openValue = closedValue + rotateDoor;
  return true;
}

void zvRotatingDoor::RenderDoors(float s) {
  Vec3 euler = door->LocalEuler();
  euler[static_cast<int>(doorAxis)] = Between(closedValue, openValue, s);
  door->SetLocalEuler(euler);
}

bool zvLiftDoor::Record() {
  if (!lift) return false;
  closedY = lift->LocalPosition().y;
  openY = closedY + moveUp;
  return true;
}

void zvLiftDoor::RenderDoors(float s) { SetLocalY(lift, Between(closedY, openY, s)); }

}  // namespace game
