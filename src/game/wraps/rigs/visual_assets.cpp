/*
 * Keeps skins, solid meshes and bones on whichever rig is in use. The manager collects one rig's
 * assets, initialising each before it is filed, and later hands them all to another rig. Skins are
 * also bound to the new rig's bones, while the outfit controller moves nothing and just switches
 * renderers on and off.
 */
#include "game/wraps/rigs/visual_assets.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/camera/camera_manager.h"
#include "game/wraps/rigs/character_rig.h"

namespace game {

ZV_DESCRIBE(zvPlacedOnRig, "zvWRAPS") { ZV_FIELDS(id, useParentName); }
ZV_DESCRIBE(zvWRAPSAssetOLD, "zvWRAPS") {}
ZV_DESCRIBE(zvCharacterVisualAsset, "zvWRAPS") {}
ZV_DESCRIBE(zvFixedVisualAsset, "zvWRAPS") { ZV_FIELDS(visual); }
ZV_DESCRIBE(zvSkeletonVisualAsset, "zvWRAPS") { ZV_FIELDS(revealOnProximity, alwaysVisible, childRenderer, viewDist); }
ZV_DESCRIBE(zvSkinVisualAsset, "zvWRAPS") { ZV_FIELDS(skin, useRootBone); }
ZV_DESCRIBE(zvClothingItem, "zvWRAPS") { ZV_FIELDS(name, item); }
ZV_DESCRIBE(zvCharacterVisualAssetController, "zvWRAPS") {
  ZV_FIELDS(skin, clothing, eyes);
  ZV_OPERATIONS(SetTShirt, SetLegacy, SetNaked, SetOnesie);
}
ZV_DESCRIBE(zvCharacterRigVisualManager, "zvWRAPS") {}

void zvPlacedOnRig::Init() {
  // The placement must be collected once only, since by a later call the object may already hang
  // on another rig.
  if (std::exchange(_inited, true)) return;
  _placement.useParentName = useParentName;
  _placement.Collect(*Owner());
}

void zvFixedVisualAsset::Init() {
  Base::Init();
  if (!visual) visual = Get<Renderer>();
}

void zvSkeletonVisualAsset::Init() {
  Base::Init();
  // Just a starting state: `LateFrame` decides again from the camera's distance and
  // `alwaysVisible`.
  if (visual) Show(revealOnProximity);
}

void zvSkeletonVisualAsset::LateFrame() {
  Show(alwaysVisible || (revealOnProximity && zvCameraManager::IsCameraInRange(Owner()->Position(), viewDist)));
}

void zvSkeletonVisualAsset::Show(bool visible) {
  if (visual) visual->SetEnabled(visible);
  if (childRenderer) childRenderer->SetEnabled(visible);
}

void zvSkinVisualAsset::Init() {
  Base::Init();
  // A skin that came with a root bone gets the new rig's root on every assignment, even if the
  // flag was left off.
  if (skin && skin->rootBone) useRootBone = true;
}

void zvSkinVisualAsset::AssignToRig(const Ref<zvCharacterRig>& rig) {
  Base::AssignToRig(rig);
  if (!skin) return;
  // The lookup starts from the bones the skin has now, so each move builds on the result of the
  // one before.
  skin->bones = rig->GetDisplayBoneList(skin->bones);
  if (useRootBone) skin->rootBone = rig->rootBone;
}

void zvCharacterVisualAssetController::SetTShirt() {
  ShowOnly({"skin", "tshirt"});
  ShowEyes(true);
}

void zvCharacterVisualAssetController::SetLegacy() {
  ShowOnly({"legacy_skin", "legacy_tshirt"});
  ShowEyes(false);
}

// Whatever is not named gets switched off, so an outfit that shows the body has to list its skin
// too.
void zvCharacterVisualAssetController::ShowOnly(const List<std::string>& names) {
  for (const zvClothingItem& each : clothing) {
    if (each.item && each.item->skin) each.item->skin->SetEnabled(names.Contains(each.name));
  }
}

void zvCharacterVisualAssetController::ShowEyes(bool visible) {
  for (const zvClothingItem& eye : eyes) {
    if (!eye.item || !eye.item->skin) continue;
    // Clothes switch the skin alone; eyes switch all the renderers found from the skin downwards.
    for (const auto& renderer : eye.item->skin->GetAllInChildren<Renderer>()) renderer->SetEnabled(visible);
  }
}

void zvCharacterRigVisualManager::SetVisualRig(const Ref<zvCharacterRig>& rig) {
  for (const auto& asset : rig->GetAllInChildren<zvCharacterVisualAsset>()) {
    asset->Init();
    // The map has one place per id, so assets of the same rig need different ids to be moved
    // together.
    AddVisualAsset(asset);
  }
}

void zvCharacterRigVisualManager::AssignToRig(const Ref<zvCharacterRig>& rig) {
  if (visualAssets.IsEmpty()) return LogInfo("no visual assets regsitered");
  LogInfo("Set new Rig for visuals {}", rig->id);
  for (const auto& [id, asset] : visualAssets) {
    if (asset) asset->AssignToRig(rig);
  }
}

}  // namespace game
