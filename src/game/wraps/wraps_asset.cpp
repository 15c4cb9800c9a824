/*
 * Stores where a piece sits on its template, then replays that on whichever rig it is given,
 * finding bones by name. `CollectData` has to run before `AssignToRig`, which overwrites the
 * object's pose, bones and bounds with the stored ones. `style` selects the renderers that
 * skinning and visibility reach. `_hidden` holds the outfit's verdict, and `RevealOnProximity`
 * combines it with the camera's distance.
 */
#include "game/wraps/wraps_asset.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/camera/camera_manager.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_file.h"

namespace game {

using enum zvWRAPSAssetVisualStyle;

ZV_DESCRIBE(zvWRAPSAssetSkin, "zvWRAPS") { ZV_FIELDS(skin, useRootBone, rootBoneName, bounds, boneData); }
ZV_DESCRIBE(zvWRAPSAssetSolid, "zvWRAPS") { ZV_FIELDS(visual, childRenderer); }
ZV_DESCRIBE(zvWRAPSAssetCollectionEntry, "zvWRAPS") { ZV_FIELDS(renderer, matID); }
ZV_DESCRIBE(zvWRAPSAssetCollection, "zvWRAPS") { ZV_FIELDS(entries); }
ZV_DESCRIBE(zvWRAPSAssetPlacement, "zvWRAPS") {
  ZV_FIELDS(parentName, useParentName, storedLocalPosition, storedLocalRotation);
}
ZV_DESCRIBE(zvWRAPSAsset, "zvWRAPS") {
  ZV_FIELDS(allowScale, style, id, skin, solid, collection, placement, revealOnProximity, LODCulling, lockMaterial);
  ZV_FIELDS(collectedBehaviours);
}

void zvWRAPSAssetPlacement::Collect(const SceneObject& object) {
  storedLocalPosition = object.LocalPosition();
  storedLocalRotation = object.LocalRotation();
  // With the flag off or no parent, `parentName` keeps its earlier value.
  if (useParentName && object.Parent()) parentName = object.Parent()->Name();
}

void zvWRAPSAssetPlacement::Hang(SceneObject& object, zvCharacterRig& rig) const {
  object.SetParent(useParentName && !parentName.empty() ? rig.GetBoneByName(parentName) : rig.root, Keep::LocalPose);
  // The stored pose is relative to the parent, so it is set after the new parent is in place.
  object.SetLocalPose(storedLocalPosition, storedLocalRotation);
}

void zvWRAPSAsset::SetTargetName(std::string_view name) {
  targetName = name;
  Owner()->SetName(targetName);
}

void zvWRAPSAsset::CollectData() {
  CollectPlacementData();
  if (style == SKIN) return CollectSkin();
  if (style == SOLID && !solid.visual) solid.visual = GetInChildren<Renderer>();
  // Proximity pieces start switched off until `RevealOnProximity` finds the camera near. Skins
  // have already returned above.
  SetAssetVisibility(!revealOnProximity);
}

void zvWRAPSAsset::CollectSkin() {
  if (!skin.skin) skin.skin = Get<SkinnedMeshRenderer>();
  if (!skin.skin) return;
  skin.boneData = skin.skin->bones;
  skin.bounds = skin.skin->localBounds;
  if (!skin.skin->rootBone) return;
  skin.rootBoneName = skin.skin->rootBone->Name();
  skin.useRootBone = true;
}

void zvWRAPSAsset::AssignToRig(Ref<zvCharacterRig> rig) {
  if (!rig) return LogError("Assign to Rig provided null Rig... track");
  OnPreAssignToRig(rig);
  placement.Hang(*Owner(), *rig);
  // `Hang` sets only position and rotation, so the scale is reset separately.
  Owner()->SetLocalScale(kOne);
  if (style == SKIN && skin.skin) {
    // Mesh weights refer to bones by index, so the list is built from `boneData`, which has the
    // mesh's own order.
    skin.skin->bones = rig->GetDisplayBoneList(skin.boneData);
    const Ref<SceneObject> named = rig->GetBoneByName(skin.rootBoneName);
    // A rig without a bone of that name lends its own root bone instead.
    if (skin.useRootBone) skin.skin->rootBone = named ? named : rig->rootBone;
    skin.skin->localBounds = skin.bounds;
  }
  OnAssignToRig(rig);
}

void zvWRAPSAsset::UpdateWRAPS(const Ref<zvWRAPSFile>& file) {
  if (!file) {
    // From here on no style branch matches, so visibility calls and bone rebinding pass this piece
    // by. Nothing here restores the old style.
    style = NONE;
    return;
  }
  ApplySkins(*file);
  if (style == SOLID && solid.visual) solid.visual->SetEnabled(true);
  if (style == SOLID && solid.childRenderer && !lockMaterial) solid.childRenderer->SetEnabled(true);
  if (style == SKIN && skin.skin) {
    skin.skin->SetEnabled(true);
    blendShapes = Get<zvBlendShapeController>();
  }
}

void zvWRAPSAsset::ApplySkins(const zvWRAPSFile& file) {
  if (style == COLLECTION) {
    for (const auto& entry : collection.entries) {
      // With `skinCount` 2 and two skins listed, `matID` 1 takes the second skin, while 2 falls
      // back to `skin`.
      if (entry.renderer) entry.renderer->SetSharedMaterial(file.SkinForSlot(entry.matID));
    }
  } else if (style == SKIN) {
    file.ApplyTo(skin.skin);
  } else if (style == SOLID && !lockMaterial) {
    file.ApplyTo(solid.visual);
    file.ApplyTo(solid.childRenderer);
  }
}

void zvWRAPSAsset::RemoveAsset() {
  // Listeners are told first, while the piece still exists.
  OnRemoveAsset(nullptr);
  Destroy(Owner());
}

void zvWRAPSAsset::CollectBehaviours(const Ref<zvWRAPSAssembler>& owner) {
  // Set before the early return, so a piece that skips initialisation still knows its assembler,
  // and before `InitAsset`, so behaviours can read it.
  assembler = owner;
  if (collectedBehaviours) return;
  for (const auto& behaviour : GetAllInChildren<zvWRAPSAssetBehaviour>()) behaviour->InitAsset(this);
}

void zvWRAPSAsset::SetHidden(bool hidden) {
  // `exchange` stores the new value and returns the old one, so repeating the same value leaves
  // the renderers alone.
  if (std::exchange(_hidden, hidden) != hidden) SetAssetVisibility(!hidden);
}

void zvWRAPSAsset::SetAssetVisibility(bool visible) {
  const auto show = [visible](const Ref<Renderer>& renderer) {
    if (renderer) renderer->SetEnabled(visible);
  };
  if (style == COLLECTION) {
    for (const auto& entry : collection.entries) show(entry.renderer);
  } else if (style == SOLID) {
    show(solid.visual);
    show(solid.childRenderer);
  } else if (style == SKIN) {
    show(skin.skin);
  }
}

void zvWRAPSAsset::RevealOnProximity() {
  constexpr float kViewDistance = 0.4f;
  // A skinned mesh is drawn where its bones are, so the distance is measured from its root bone
  // rather than its object.
  const Ref<SceneObject> centre = style == SKIN && skin.skin && skin.skin->rootBone ? skin.skin->rootBone : Owner();
  // All three conditions must hold, so calling this on a piece without `revealOnProximity`
  // switches it off.
  SetAssetVisibility(revealOnProximity && !_hidden &&
                     zvCameraManager::IsCameraInRange(centre->Position(), kViewDistance));
}

}  // namespace game
