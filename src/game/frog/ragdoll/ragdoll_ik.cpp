#include "game/core/not_built.h"
#include "game/frog/ragdoll/ragdoll_controller.h"

// TODO(older frogs): the IK passes of the ragdoll; until they are built the animated skeleton is left as the clips
// pose it.

namespace game::zvCharacterV2 {

void zvRagdollController::UpdateIK() { LogNotBuilt("zvRagdollController.UpdateIK"); }
void zvRagdollController::ResolveLookAtIK() { LogNotBuilt("zvRagdollController.ResolveLookAtIK"); }
void zvRagdollController::CheckOverRide() { LogNotBuilt("zvRagdollController.CheckOverRide"); }
void zvRagdollController::ResolveHandsIK() { LogNotBuilt("zvRagdollController.ResolveHandsIK"); }
void zvRagdollController::MapToFrogPlacement() { LogNotBuilt("zvRagdollController.MapToFrogPlacement"); }
void zvRagdollController::UnlockIK() { LogNotBuilt("zvRagdollController.UnlockIK"); }
void zvRagdollController::MapEffectorByType(EffectorKind /*kind*/, const Ref<SceneObject>& /*transform*/,
                                            float /*weight*/) {
  LogNotBuilt("zvRagdollController.MapEffectorByType");
}
void zvRagdollController::UnlockFullBodyEffector(EffectorKind /*kind*/) {
  LogNotBuilt("zvRagdollController.UnlockFullBodyEffector");
}
void zvRagdollController::MapBendGoalByType(zvIKBendGoal /*goal*/, const Ref<SceneObject>& /*transform*/,
                                            float /*weight*/) {
  LogNotBuilt("zvRagdollController.MapBendGoalByType");
}
void zvRagdollController::ReleaseBendGoal(zvIKBendGoal /*goal*/) { LogNotBuilt("zvRagdollController.ReleaseBendGoal"); }
void zvRagdollController::LookAt(const Vec3& /*position*/, bool /*focus*/) {
  LogNotBuilt("zvRagdollController.LookAt");
}
void zvRagdollController::UpdateFullBodyIK() { LogNotBuilt("zvRagdollController.UpdateFullBodyIK"); }
void zvRagdollController::ResolveAimIK() { LogNotBuilt("zvRagdollController.ResolveAimIK"); }
void zvRagdollController::ResolveBumperIK(const Ref<zvCharacterBumper>& /*bumper*/) {
  LogNotBuilt("zvRagdollController.ResolveBumperIK");
}

}  // namespace game::zvCharacterV2
