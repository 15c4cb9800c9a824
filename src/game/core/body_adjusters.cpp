/*
 * Three separate components that adjust a rigid body: one moves its centre of mass, one copies
 * another body's motion at each physics step, and one switches its collision detection off for a
 * while. The first and last work in coroutines, so they check their body again after waiting.
 */
#include "game/core/body_adjusters.h"

#include "engine/physics/rigid_body.h"
#include "game/core/dispatcher.h"

namespace game {

ZV_DESCRIBE(zvForceCenterOfMass, "") {
  ZV_FIELDS(rb);
  ZV_OPERATIONS(SetCenterOfMass);
}

void zvForceCenterOfMass::SetCenterOfMass() {
  // A local position is measured from the parent, which is why it can serve directly as a point in
  // the body's own space.
  if (rb) rb->SetCenterOfMass(Owner()->LocalPosition());
}

Routine zvForceCenterOfMass::SetAtEndOfFrame() {
  co_await EndOfFrame();
  SetCenterOfMass();
}

ZV_DESCRIBE(zvCloneVelocity, "") { ZV_FIELDS(cloneBodyTarget, cloneBody, cloneOnStart); }

void zvCloneVelocity::Started() {
  if (!cloneBody) cloneBody = Get<RigidBody>();
  // Without a target at this moment the flag stays false, and assigning one later does not start
  // the copying by itself.
  isCloning = cloneOnStart && cloneBodyTarget;
}

void zvCloneVelocity::PhysicsStep() {
  if (!isCloning || !cloneBody || !cloneBodyTarget) return;
  cloneBody->SetVelocity(cloneBodyTarget->Velocity());
  cloneBody->SetAngularVelocity(cloneBodyTarget->AngularVelocity());
}

ZV_DESCRIBE(zvDelayRbCollision, "") { ZV_FIELDS(millisecondsDelay); }

void zvDelayRbCollision::Created() {
  zvDispatcher::Invoke(StartTask(*this, DelayCollision(Get<RigidBody>(), millisecondsDelay)));
}

Routine zvDelayRbCollision::DelayCollision(Ref<RigidBody> body, int milliseconds) {
  if (!body) co_return;
  body->SetDetectCollisions(false);
  // With a delay of zero or less, detection goes off and straight back on.
  if (milliseconds > 0) co_await Milliseconds(milliseconds);
  if (body) body->SetDetectCollisions(true);
}

}  // namespace game
