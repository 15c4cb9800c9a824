/*
 * Finds a creature skeleton's bones by name, switches the rig on and off, and blends its pose
 * between two others. CollectBones fills the name table on which the lookups rest, and
 * GetBoneByName calls it on demand. Blending works by bone index, not by name, so the rigs
 * involved must list their bones in the same order. Rigs with a ragdoll are stilled rather than
 * switched off.
 */
#include "game/wraps/rigs/character_rig.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/body/ragdoll.h"
#include "game/body/ragdoll_controller.h"
#include "game/props/launch_prop_item_controller.h"
#include "game/props/prop_item.h"
#include "game/wraps/rigs/rig_animator_controller.h"

namespace game {

ZV_DESCRIBE(zvCharacterRig, "zvWRAPS") {
  ZV_FIELDS(id, root, rootBone, bones, useSkinMesh, rootMesh, allowImpactColliders, isRagdollStyle);
}
ZV_DESCRIBE(zvRigPhysiologyController, "zvWRAPS") {}

std::string zvCharacterRig::RigName(zvCreatureType type, std::string_view use) {
  using enum zvCreatureType;
  static const OrderedMap<zvCreatureType, std::string_view> kCreatures{
      {PIG, "pig"}, {SHARK, "shark"}, {ALLIGATOR, "alligator"}, {SNOWMAN, "snowman"}};
  // A creature outside the table takes the frog's name: PIG with "ragdoll" gives "pig_ragdoll",
  // FROG gives "frog_ragdoll".
  return fmt::format("{}_{}", kCreatures.Get(type, "frog"), use);
}

Ref<zvRigAnimatorController> zvCharacterRig::animatorController() { return Get<zvRigAnimatorController>(); }

Ref<zvRagdollController> zvCharacterRig::ragdollController() { return Get<zvRagdollController>(); }

Ref<zvRigIKController> zvCharacterRig::ikController() {
  // Init runs once, when the controller is first found; while there is none, each call looks
  // again.
  if (!_ikController && (_ikController = Get<zvRigIKController>())) _ikController->Init();
  return _ikController;
}

void zvCharacterRig::CollectBones() {
  if (_bonesCollected) return;
  _props = GetAllInChildren<zvPropItem>();
  _launchProps = GetAllInChildren<zvLaunchPropItemController>();
  if (useSkinMesh) {
    // Leaves before the collected flag is set, so a later call tries again once a mesh is there.
    if (!rootMesh) return LogError("Character Rig requires skinMesh");
    bones = rootMesh->bones;
    rootMesh->SetEnabled(false);
  }
  for (const Ref<SceneObject>& bone : bones) _bonesByName.Set(bone->Name(), bone);
  // Set before the ragdoll and IK setup, so a bone lookup made during that setup doesn't start the
  // collection over. A rig without a skin mesh and with no bones stays open for another try.
  _bonesCollected = useSkinMesh || !bones.IsEmpty();

  if (hasRagdollController()) ragdollController()->ragdoll()->Init();
  ikController();
}

Ref<SceneObject> zvCharacterRig::GetBoneByName(std::string_view name) {
  CollectBones();
  return _bonesByName.Get(name, root);
}

List<Ref<SceneObject>> zvCharacterRig::GetDisplayBoneList(const List<Ref<SceneObject>>& skinBones) {
  List<Ref<SceneObject>> own;
  for (const Ref<SceneObject>& skinBone : skinBones) {
    if (!skinBone) {
      LogInfo("BONE TRANSFORM NOT FOUND ");
      continue;
    }
    const Ref<SceneObject> bone = GetBoneByName(skinBone->Name());
    // Falls back to the skin's own bone when the rig has neither that name nor a root. Null
    // entries were skipped above, so the result can be shorter than the input.
    own.Add(bone ? bone : skinBone);
  }
  return own;
}

void zvCharacterRig::Activate() {
  activated = true;
  if (!hasRagdollController()) Owner()->SetActive(true);
}

void zvCharacterRig::Deactivate() {
  // The guard keeps repeated calls from stilling the ragdoll and releasing its props again.
  if (!activated) return;
  hasRagdollController() ? StillRagdoll() : Owner()->SetActive(false);
  activated = false;
}

void zvCharacterRig::StillRagdoll() {
  ragdollController()->ragdoll()->ForceKinematic();
  ragdollController()->SetCollisionStatus(false);
  for (const Ref<zvPropItem>& prop : _props) {
    if (prop) prop->ReleaseObject();
  }
  for (const Ref<zvLaunchPropItemController>& launcher : _launchProps) {
    if (launcher) launcher->EndFlight();
  }
}

void zvCharacterRig::CopyStampRig(const Ref<zvCharacterRig>& copyFrom) {
  // Cleared before the checks, so a failed copy leaves no old pose behind for BlendRigFromStamp to
  // use.
  copiedBones.Clear();
  if (!copyFrom) return LogError("issue there is no copyfrom");
  if (copyFrom->bones.Count() != bones.Count()) return LogInfo("incompatible RIGS on BlendRig");
  copiedBones = copyFrom->Pose();
}

void zvCharacterRig::BlendRigFromStamp(const Ref<zvCharacterRig>& destinationRig, float delta) {
  if (!Blend(copiedBones, *destinationRig, delta)) LogInfo("incompatible RIGS on BlendRigFromStamp");
}

void zvCharacterRig::BlendRig(const Ref<zvCharacterRig>& startRig, const Ref<zvCharacterRig>& destinationRig,
                              float delta) {
  if (!Blend(startRig->Pose(), *destinationRig, delta)) LogInfo("incompatible RIGS on BlendRig");
}

List<zvBoneStamp> zvCharacterRig::Pose() const {
  List<zvBoneStamp> pose;
  for (const Ref<SceneObject>& bone : bones) pose.Add({bone->Position(), bone->Rotation()});
  return pose;
}

bool zvCharacterRig::Blend(const List<zvBoneStamp>& from, const zvCharacterRig& to, float delta) {
  // Both counts are compared before the first bone moves, so a mismatch can't leave the rig half
  // posed.
  if (from.Count() != bones.Count() || to.bones.Count() != bones.Count()) return false;
  for (int index = 0; index < bones.Count(); ++index) {
    const SceneObject& goal = *to.bones[index];
    // These are world poses, so parents have to come first: moving a parent later would drag
    // children already placed. With `delta` 0.25, a bone going from x = 0 to x = 4 lands on 1.
    bones[index]->SetPose(Lerp(from[index].position, goal.Position(), delta),
                          Lerp(from[index].rotation, goal.Rotation(), delta));
  }
  return true;
}

}  // namespace game
