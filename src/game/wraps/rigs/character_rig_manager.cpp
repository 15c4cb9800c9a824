/*
 * Makes a character's rigs on demand, chooses which one is in control, and carries the body from
 * one to another through a transition rig. GetRigByName serves rigs from the `rigs` table and has
 * MakeRig copy missing ones from the library. SetControlRig moves the assembled pieces to the rig
 * that takes over. ProcessLateUpdate has to run regularly, as it advances both the transition and
 * the bone scales.
 */
#include "game/wraps/rigs/character_rig_manager.h"

#include "game/body/physiology/avatar_physiology.h"
#include "game/core/objects/object_lod.h"
#include "game/props/avatar_prop_manager.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/rig_options.h"
#include "game/wraps/rigs/rig_scale_modifier.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_directory.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvCharacterRigManager, "zvWRAPS.rigs") {
  ZV_FIELDS(creatureType, createOnStart, rigParent, homeRigName, defaultRagdoll, headScaleTarget, startWRAPSList);
  ZV_FIELDS(rigOptions);
}

void zvCharacterRigManager::Started() {
  if (createOnStart) Init();
}

void zvCharacterRigManager::Initialize() {
  // Comes before the first rig is asked for, because MakeRig places its copies under this parent.
  if (!rigParent) rigParent = SceneObject::Create("rigParent", Owner());
  homeRig = GetRigByName(homeRigName);
  if (const auto assembler = WRAPSAssembler()) {
    assembler->Assemble(startWRAPSList);
    assembler->AssignToRig(homeRig);
  }
  if (physiology()) {
    physiology()->MakeImpactBuffer();
    physiology()->MakeSaddle();
  }
  // An empty list deactivates the rigs made so far, the home rig included, until a caller names
  // the ones it wants.
  UpdateActiveRigList({});
}

Vec3 zvCharacterRigManager::GetCorePosition() const {
  return homeRig && homeRig->rootBone ? homeRig->rootBone->Position() : Owner()->Position();
}

std::string zvCharacterRigManager::GetCurrentOutfit() const {
  LogError("ATTENTION PIM :: GET CURRENT OUTFIT MAY NEEDD TO SPEAK TO THE PARENT CHARACTER SYSTEM");
  return "none";
}

// Rigs

Ref<zvRigLibrary> zvCharacterRigManager::rigLibrary() const { return zvWRAPSManager::GetRigLibrary(creatureType); }

Ref<zvRigFile> zvCharacterRigManager::GetFileById(std::string_view id) const {
  const Ref<zvRigLibrary> library = rigLibrary();
  return library ? library->GetFileByName(id) : nullptr;
}

Ref<zvCharacterRig> zvCharacterRigManager::GetRigByName(std::string_view rigId) {
  const Ref<zvCharacterRig> known = rigs.Get(rigId);
  // A failed attempt isn't stored, so an id without a usable file is looked up again on each call.
  return known ? known : MakeRig(rigId);
}

Ref<zvCharacterRig> zvCharacterRigManager::MakeRig(std::string_view rigId) {
  const Ref<zvRigFile> file = GetFileById(rigId);
  const Ref<zvCharacterRig> source = file && file->filePrefab ? file->filePrefab->Get<zvCharacterRig>() : nullptr;
  if (!source) return nullptr;
  const Ref<zvCharacterRig> rig = Instantiate(source, Owner()->Position(), Owner()->Rotation(), rigParent);
  if (rigOptions) rig->Owner()->SetLocalScale(rigOptions->GetScaleV());
  // Done before the rig is stored, so the bones, ragdoll and IK of a rig from the table have
  // already been set up.
  rig->CollectBones();
  rigs.Set(rigId, rig);
  return rig;
}

Ref<zvRigAnimatorController> zvCharacterRigManager::GetAnimatorControllerForRig(std::string_view rigId) {
  const Ref<zvCharacterRig> rig = GetRigByName(rigId);
  if (!rig) LogError("failed to find RIG");
  return rig ? rig->animatorController() : nullptr;
}

Ref<zvRigIKController> zvCharacterRigManager::GetIKControllerForRig(std::string_view rigId) {
  const Ref<zvCharacterRig> rig = GetRigByName(rigId);
  return rig ? rig->ikController() : nullptr;
}

Ref<zvRigAnimatorController> zvCharacterRigManager::animatorController() const {
  return activeRig ? activeRig->animatorController() : nullptr;
}

Ref<zvRagdollController> zvCharacterRigManager::ragdollController() const {
  return activeRig ? activeRig->ragdollController() : nullptr;
}

void zvCharacterRigManager::SetControlRig(Ref<zvCharacterRig> rig) {
  // Compares ids, not objects: a different rig with the same id is ignored and the pieces stay
  // where they are.
  if (!rig || (activeRig && activeRig->id == rig->id)) return;
  activeRig = rig;
  if (const auto assembler = WRAPSAssembler()) assembler->AssignToRig(rig);
}

void zvCharacterRigManager::OverrideControlRig(const Ref<zvCharacterRig>& rig) {
  if (!rig) return;
  _overrideRig = true;
  SetControlRig(rig);
}

void zvCharacterRigManager::Stamp() {
  if (activeRig) activeRig->CopyStampRig();
}

void zvCharacterRigManager::UpdateActiveRigList(const List<std::string>& wanted) {
  // By the flag and not by the time, or the body would vanish between the time running out and the next check.
  const bool isBlending = _transition && _transition->inProgress;
  // Left empty when no blend runs. For a blending PIG it is "pig_transition", which stays active
  // even if the caller didn't list it.
  const std::string blendRig = isBlending ? zvCharacterRig::GetTransitionName(creatureType) : std::string();
  for (const auto& [name, rig] : rigs) {
    if (!rig) continue;
    // The whole condition is evaluated before the `?`, so being wanted or being the blend rig is
    // enough to activate.
    wanted.Contains(name) || (isBlending && name == blendRig) ? rig->Activate() : rig->Deactivate();
  }
}

void zvCharacterRigManager::ForceActivateRig(std::string_view rigId) {
  // Looks only in the table; a rig that hasn't been made yet is not made here.
  if (const Ref<zvCharacterRig> rig = rigs.Get(rigId)) rig->Activate();
}

void zvCharacterRigManager::UpdateRigActiveStatus() {
  for (const auto& [name, rig] : rigs) {
    // Despite the method's name, nothing is worked out here: each rig is simply deactivated.
    if (rig) rig->Deactivate();
  }
}

void zvCharacterRigManager::HideRigs() {
  UpdateRigActiveStatus();
  for (const auto& [name, rig] : rigs) {
    // Deactivate leaves a rig with a ragdoll as an active object, so hiding needs this second
    // pass.
    if (rig) rig->Owner()->SetActive(false);
  }
}

// Transitions

void zvCharacterRigManager::StartRigTransition(std::string_view destinationRigName, float interval) {
  StartRigTransition(GetRigByName(destinationRigName), interval);
}

void zvCharacterRigManager::StartRigTransition(Ref<zvCharacterRig> destinationRig, float interval) {
  if (propManager()) propManager()->EnterTransition();
  if (!activeRig) LogInfo("start new rig actve rig was null ");
  if (!activeRig || !destinationRig) {
    LogInfo("StartRigTransition ::destination rig was null ");
    // With no active rig the destination takes control at once, without a blend. With no
    // destination the call changes nothing, as SetControlRig ignores null.
    return SetControlRig(destinationRig);
  }

  // Kept before the next line switches the active rig, since its pose is what the blend starts
  // from.
  const Ref<zvCharacterRig> leaving = activeRig;
  SetRigByName(zvCharacterRig::GetTransitionName(creatureType));
  zvCharacterRigTransition& transition = _transition.emplace();
  transition.transitionRig = activeRig;
  // The transition rig remembers the old rig's pose, so the start of the blend stays fixed even if
  // the old rig moves on or is deactivated.
  transition.transitionRig->CopyStampRig(leaving);
  transition.StartTransition(destinationRig, interval);
  // Processes the first step right away instead of leaving the transition rig in its old pose
  // until the next late update.
  CheckTransition();
}

void zvCharacterRigManager::CheckTransition() {
  // The destination takes control only when ProcessTransition returns true; until then the
  // transition rig keeps it.
  if (_transition && _transition->inProgress && _transition->ProcessTransition())
    SetControlRig(_transition->destinationRig);
}

void zvCharacterRigManager::EndTransition() {
  if (propManager()) propManager()->ExitTransition();
  // Only stops the processing: the destination isn't given control here, unlike in
  // CheckTransition.
  if (_transition) _transition->inProgress = false;
}

void zvCharacterRigManager::ForceEndTransition() {
  if (propManager()) propManager()->ExitTransition();
  if (_transition) _transition->ForceComplete();
}

bool zvCharacterRigManager::RDInTransition() const {
  constexpr float kSettledShare = 0.75f;
  // Goes by the passed share and not by `inProgress`: 0.5 still counts as in transition, 0.75 no
  // longer does.
  return _transition && _transition->TransitionPassed() < kSettledShare;
}

// Scale

void zvCharacterRigManager::AddScaleModifier(std::shared_ptr<zvRigScaleModifier> modifier) {
  // Copied first, because the modifier is moved away below and the name is needed as its key. A
  // bone holds one modifier, so a new one replaces the old.
  const std::string bone = modifier->target;
  modifiedScaleModifiers.AddUnique(bone);
  _scaleModifiers.Set(bone, std::move(modifier));
}

void zvCharacterRigManager::ProcessScaleModifiers() {
  List<std::shared_ptr<zvRigScaleModifier>> complete;
  for (const auto& [bone, modifier] : _scaleModifiers) {
    // Finished modifiers are only noted here, as removing them would disturb the table being
    // walked. They still write their final scale once.
    if (modifier->IsComplete()) complete.Add(modifier);
    SetBoneScale(bone, modifier->GetScale());
  }
  for (const auto& modifier : complete) {
    modifier->OnCompleteModifier();
    _scaleModifiers.Remove(modifier->target);
  }
}

void zvCharacterRigManager::SetBoneScale(std::string_view boneName, float scale) {
  for (const auto& [name, rig] : rigs) {
    // Goes through all the rigs made so far, not just the active one, so a change of control
    // doesn't make the bone jump in size.
    if (const Ref<SceneObject> bone = rig ? rig->GetBoneByName(boneName) : nullptr) bone->SetLocalScale(Vec3(scale));
  }
}

void zvCharacterRigManager::ClearScaleModifiers() {
  // The names outlive their modifiers, so bones whose scaling finished long ago return to 1 too.
  // The exchange empties the list for the next round.
  for (const std::string& bone : std::exchange(modifiedScaleModifiers, {})) SetBoneScale(bone, 1);
}

// Passes

void zvCharacterRigManager::ProcessLOD() {
  if (LOD()) LOD()->ProcessLOD(location());
}

// A character without level-of-detail handling reports level 0.
int zvCharacterRigManager::GetLODStatus() { return LOD() ? LOD()->currentLODLevel : 0; }

void zvCharacterRigManager::ProcessLateUpdate() {
  CheckTransition();
  ProcessScaleModifiers();
}

}  // namespace game
