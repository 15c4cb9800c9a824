#include "game/frog/ragdoll/ragdoll_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"

namespace game::zvCharacterV2 {

ZV_DESCRIBE(zvRagdollController, "zvCharacterV2") {
  ZV_FIELDS(allowRagdoll, useIK, frogData, rootLimb, headLimb, eyeCenter);
}

void zvRagdollController::StartFrog() {
  childrenToSolve.Clear();
  if (!frogData) frogData = zvFrogData::ScanUpwardForFrogData(Owner());
  LogNotBuilt("zvRagdollController.StartFrog");
}

Ref<RigidBody> zvRagdollController::GetParentBody() const {
  return rootLimb ? rootLimb->Get<RigidBody>() : Get<RigidBody>();
}

List<Ref<RigidBody>> zvRagdollController::GetRigidbodysForThrow() const {
  return GetAllInChildren<RigidBody>(Inactive::Include);
}

Ref<SceneObject> zvRagdollController::GetTargetTransform() const { return rootLimb ? rootLimb->Owner() : Owner(); }

ZV_DESCRIBE(zvRagdollLimbUnit, "zvCharacterV2") { ZV_FIELDS(controller); }

}  // namespace game::zvCharacterV2
