#include "game/wraps/rigs/rig_ragdoll_mapper.h"

#include "game/body/ragdoll.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"

namespace game {

ZV_DESCRIBE(zvRigRagdollMapper, "zvWRAPS.rigs") { ZV_FIELDS(bespokeRagdoll); }

void zvRigRagdollMapper::StartMapping(const Ref<zvCharacterRigManager>& rigManager) {
  requestRagdoll = bespokeRagdoll.empty() ? zvCharacterRig::GetRagdollName(rigManager->creatureType) : bespokeRagdoll;
  if (const Ref<zvCharacterRig> rig = rigManager->GetRigByName(requestRagdoll)) {
    ragdoll = rig->Get<zvRagdoll>();
  } else {
    requestRagdoll.clear();
  }
}

void zvRigRagdollMapper::SyncToRig(const Ref<zvCharacterRig>& rig) {
  if (!ragdoll)
    return LogError("SyncToRig::no ragdoll found in ragdoll mapper on SyncToRig {}", rig ? rig->Label() : "");
  ragdoll->Init();
  ragdoll->SyncToRig(rig);
}

void zvRigRagdollMapper::Sync(bool /*immediate*/) {
  // At full weight: a ragdoll that has never gone limp still has the weight of 0 that it was set up with, at which
  // resolving moves no limb, and its limbs would stay in the bind pose where the rig was made.
  if (MakeKinematic()) ragdoll->ForceLimbUpdate();
}

void zvRigRagdollMapper::InterpolateFrom(float passed) {
  if (MakeKinematic()) ragdoll->InverseResolve(passed);
}

bool zvRigRagdollMapper::MakeKinematic() {
  ragdoll ? ragdoll->ForceKinematic() : LogError("no ragdoll found in ragdoll mapper");
  return static_cast<bool>(ragdoll);
}

}  // namespace game
