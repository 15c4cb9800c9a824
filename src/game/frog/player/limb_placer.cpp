/*
 * Keeps a point fixed relative to a moving rigid body. SetBody stores the placer's pose in the
 * body's frame, and the getters turn it back into world space from the body's present pose;
 * without a body they give the placer's own.
 */
#include "game/frog/player/limb_placer.h"

#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvFrogLimbPlacer, "") {
  ZV_FIELDS(effectorType, boneId, inUse, isCameraTarget, body, localPos, localRot, forceUpdateLocalPos);
  ZV_OPERATIONS(SetBody, GetPosition, GetRotation);
}

ZV_DESCRIBE(zvFrogHeadLocation, "") {}

void zvFrogLimbPlacer::SetBody(const Ref<RigidBody>& newBody) {
  body = newBody;
  if (!body) return;
  const Quat inverse = glm::inverse(BodyRotation());
  // With the body at (1,0,0) unturned and the placer at (1,2,0) this is (0,2,0); after a quarter
  // turn of the body about z, GetPosition gives (-1,0,0).
  localPos = inverse * (Owner()->Position() - BodyPosition());
  localRot = inverse * Owner()->Rotation();
}

Vec3 zvFrogLimbPlacer::GetPosition() {
  if (!body) return Owner()->Position();
  // Also renews localRot, so GetRotation, which takes nothing anew, has to be called after this to
  // match.
  if (forceUpdateLocalPos) SetBody(body);
  return BodyPosition() + BodyRotation() * localPos;
}

Quat zvFrogLimbPlacer::GetRotation() const { return body ? BodyRotation() * localRot : Owner()->Rotation(); }

Vec3 zvFrogLimbPlacer::BodyPosition() const {
  return body->IsKinematic() ? body->Owner()->Position() : body->Position();
}

Quat zvFrogLimbPlacer::BodyRotation() const {
  return body->IsKinematic() ? body->Owner()->Rotation() : body->Rotation();
}

}  // namespace game
