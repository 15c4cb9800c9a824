/*
 * In every physics step, adds a world-space push and turn, plus a body-relative pair rotated into
 * world space, to the object's rigid body, if any.
 */
#include "engine/physics/constant_force.h"

#include "engine/object/describe.h"
#include "engine/physics/rigid_body.h"

namespace engine {

ZV_DESCRIBE(ConstantForce, "") { ZV_FIELDS_IN(kForces, force, relativeForce, torque, relativeTorque); }

void ConstantForce::PhysicsStep() {
  const Ref<RigidBody> body = Get<RigidBody>();
  if (!body) return;
  body->AddForce(force + body->Rotation() * relativeForce);
  body->AddTorque(torque + body->Rotation() * relativeTorque);
}

}  // namespace engine
