/*
 * Gives the parts of frog cars their behaviour: doors note which joint they hang on, breakable
 * joints report their loss to the drivable car by name, and the handles of a parked car pass a
 * frog on to its body's EnterCar.
 */
#include "game/vehicles/placement/car_parts.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/placement/car_controller.h"
#include "game/vehicles/placement/car_dummy_body.h"

namespace game {

ZV_DESCRIBE(zvCarDoor, "zvVehicleV2") {
  ZV_FIELDS(useHinge, useConfigurable, storedMin, storedMax, hasStartedDoor);
  ZV_OPERATIONS(StartDoor);
}

ZV_DESCRIBE(zvJointLeaveParent, "zvVehicleV2") {
  ZV_FIELDS(hasBroke, leaveParent, Car, canPickUpAfterBreak);
  ZV_OPERATIONS(getJointHasBroke);
}

ZV_DESCRIBE(zvCarDummyProxy, "zvVehicleV2") { ZV_FIELDS(carDummy); }
ZV_DESCRIBE(zvCarDummyEvents, "zvVehicleV2") { ZV_FIELDS(target); }

ZV_DESCRIBE(zvCarEvents, "zvVehicleV2") {
  ZV_FIELDS(shotCount, explosionFactor);
  ZV_OPERATIONS(HitByBullet);
}

ZV_DESCRIBE(zvCarDummyDoor, "zvVehicleV2") { ZV_FIELDS(carDummy, doorID); }

ZV_DESCRIBE(zvCarExplosion, "zvVehicleV2") {}

Ref<HingeJoint> zvCarDoor::hinge() {
  if (!_hinge) _hinge = Get<HingeJoint>();
  return _hinge;
}

Ref<ConfigurableJoint> zvCarDoor::configurable() {
  if (!_configurable) _configurable = Get<ConfigurableJoint>();
  return _configurable;
}

void zvCarDoor::StartDoor() {
  // The exchange sets the flag while testing it, so a second call returns before it looks at the
  // joints.
  if (std::exchange(hasStartedDoor, true)) return;
  // A configurable joint wins if the door has both kinds; the hinge counts only while
  // useConfigurable is unset.
  if (configurable()) {
    useConfigurable = true;
  } else if (!useConfigurable && hinge()) {
    useHinge = true;
  }
}

void zvCarDoor::ActivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) {
  Base::ActivatePlayerControl(frog, placement);
  Start(FindBody());
}

Routine zvCarDoor::FindBody() {
  // The lookup waits for a physics step, so _body isn't filled yet when ActivatePlayerControl
  // returns.
  co_await AfterPhysicsStep();
  _body = Get<RigidBody>();
}

void zvJointLeaveParent::JointBroke(float /*breakForce*/) {
  // ObjectDetached adds names without checking for duplicates, so a repeated break must stop here.
  if (std::exchange(hasBroke, true)) return;
  if (Car) Car->ObjectDetached(Owner()->Name());
  // The part becomes a sibling of leaveParent, not its child.
  if (leaveParent) Owner()->SetParent(leaveParent->Parent());
  if (canPickUpAfterBreak) Owner()->SetTag("Untagged");
}

}  // namespace game

namespace game {

void zvCarDummyDoor::Init() {
  Owner()->SetLayer(LayerByName("FrogInteraction"));
  Owner()->SetTag("FrogInteraction");
}

void zvCarDummyDoor::ActivateInteraction(const Ref<zvFrogPlayer>& frog) {
  if (carDummy && frog) carDummy->EnterCar(frog, static_cast<int>(doorID));
}

}  // namespace game
