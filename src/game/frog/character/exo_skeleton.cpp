/*
 * Copies one marker rig's layout onto another and moves the rig with the frog's body, leaving its
 * rotation alone.
 */
#include "game/frog/character/exo_skeleton.h"

namespace game {

ZV_DESCRIBE(zvExoSkeleton, "zvCharacter") {
  ZV_FIELDS(aimPosition, holdPosition, backPosition, forwardPosition, parentRb);
}

ZV_DESCRIBE(zvFocusIKLocation, "zvCharacter") { ZV_FIELDS(attraction); }

void zvExoSkeleton::Clone(zvExoSkeleton& target) const {
  const auto copy = [](const Ref<SceneObject>& from, const Ref<SceneObject>& to) {
    if (from && to) to->SetLocalPose(from->LocalPosition(), from->LocalRotation());
  };
  copy(aimPosition, target.aimPosition);
  copy(holdPosition, target.holdPosition);
  copy(backPosition, target.backPosition);
  copy(forwardPosition, target.forwardPosition);
}

void zvExoSkeleton::PhysicsStep() {
  if (!parentRb) return;
  if (parentRb->IsKinematic()) {
    Owner()->SetPosition(parentRb->Owner()->Position());
    return;
  }
  // The lead grows with speed up to the cap: 2 m/s gives 0.06 m, while 10 m/s would give 0.3 and
  // is held to 0.1.
  Owner()->SetPosition(parentRb->Position() + ClampLength(parentRb->Velocity() * kLeadSeconds, kMostLead));
}

}  // namespace game
