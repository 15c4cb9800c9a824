/*
 * Moves and turns one rigid body toward a requested pose. MoveTo either sets the pose directly or
 * takes a steering step, in which Stabilize handles the turning and HeadFor sets the velocity. The
 * _kinematic flag decides whether positions go through the scene object or the body, so it should
 * be changed through SetKinematic, which also updates the body.
 */
#include "game/mechanics/physics/body_helper.h"

namespace game {

ZV_DESCRIBE(zvBodyHelper, "zvPhysics") {
  ZV_FIELDS(_kinematic, useCustomLocalVectors, localForward, localUp, lerpSpeed, overrideBody, stabilization);
}
ZV_DESCRIBE(zvAlligatorBodyHelper, "zvPhysics") {}
ZV_DESCRIBE(zvSharkBodyHelper, "zvPhysics") {}
ZV_DESCRIBE(zvTrainBody, "zvPhysics") {}

Ref<RigidBody> zvBodyHelper::body() {
  if (!_body) _body = Get<RigidBody>();
  // The object's own body, or one given to SetBody, comes before overrideBody.
  return _body ? _body : overrideBody;
}

Ref<SceneObject> zvBodyHelper::BodyObject() { return body() ? body()->Owner() : Owner(); }

void zvBodyHelper::SetKinematic(bool kinematic) {
  _kinematic = kinematic;
  UpdateKinematicValue();
}

void zvBodyHelper::UpdateKinematicValue() {
  if (body()) body()->SetKinematic(_kinematic);
}

Vec3 zvBodyHelper::position() { return body() && !_kinematic ? body()->Position() : BodyObject()->Position(); }

Vec3 zvBodyHelper::velocity() { return body() ? body()->Velocity() : kZero; }

void zvBodyHelper::SetVelocity(const Vec3& velocity) {
  if (body()) body()->SetVelocity(velocity);
}

Vec3 zvBodyHelper::centerPosition() {
  if (!body()) return Owner()->Position();
  return BodyObject()->Position() + BodyObject()->DirectionToWorld(body()->CenterOfMass());
}

void zvBodyHelper::SetCenterPosition(const Vec3& center) {
  // Keeps the offset between centre and origin: with the centre at height 3 and the origin at 2, a
  // requested centre height of 5 puts the origin at 4.
  const Vec3 origin = center - (centerPosition() - BodyObject()->Position());
  if (body() && !_kinematic) {
    body()->SetPosition(origin);
  } else {
    BodyObject()->SetPosition(origin);
  }
}

void zvBodyHelper::MoveTo(const Vec3& position, const Vec3& fwd, const Vec3& up, bool immediate) {
  // A kinematic body is not driven by its velocity, so it is placed even when immediate is false.
  if (immediate || _kinematic) {
    Place(position, LookRotation(fwd, up));
  } else {
    MoveToPosition(position, fwd, up);
  }
}

void zvBodyHelper::MoveToTransform(const Ref<SceneObject>& target, bool immediate) {
  MoveTo(target->Position(), target->Forward(), target->Up(), immediate);
}

void zvBodyHelper::Place(const Vec3& position, const Quat& rotation) {
  if (!body()) return;
  if (_kinematic) {
    BodyObject()->SetPose(position, rotation);
  } else {
    body()->SetPosition(position);
    body()->SetRotation(rotation);
  }
}

void zvBodyHelper::MoveToPosition(const Vec3& position, const Vec3& fwd, const Vec3& up) {
  Stabilize(fwd, up);
  HeadFor(position);
}

void zvBodyHelper::MoveToPosition(const Vec3& position, const Vec3& fwd, const Vec3& up, const Vec3& customFwd,
                                  const Vec3& customUp) {
  Stabilize(fwd, up, customFwd, customUp);
  HeadFor(position);
}

void zvBodyHelper::HeadFor(const Vec3& position) {
  // Replaces the current velocity with one that covers the whole gap in a single step: 2 metres at
  // a step of 0.02 s gives 100 metres a second.
  heldTargetPosition = position;
  // No time passes in the frames of a paused game.
  if (body() && Clock::Delta() > 0) body()->SetVelocity((position - body()->Position()) / Clock::Delta());
}

void zvBodyHelper::Stabilize(const Vec3& fwd, const Vec3& up) {
  StabilizeLocal(fwd, up, useCustomLocalVectors ? localForward : kForward, useCustomLocalVectors ? localUp : kUp);
}

void zvBodyHelper::StabilizeLocal(const Vec3& fwd, const Vec3& up, const Vec3& lFwd, const Vec3& lUp) {
  // The local axes are turned into world space on each call, so they follow the body's current
  // rotation.
  Stabilize(fwd, up, BodyObject()->DirectionToWorld(lFwd), BodyObject()->DirectionToWorld(lUp));
}

void zvBodyHelper::Stabilize(const Vec3& fwd, const Vec3& up, const Vec3& customFwd, const Vec3& customUp) {
  if (body()) stabilization.Stabilize(body(), fwd, up, customFwd, customUp);
}

}  // namespace game
