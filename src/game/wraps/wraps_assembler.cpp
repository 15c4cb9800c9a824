/*
 * Keeps the set of items a creature wears: it finds files by id, turns them into pieces, and works
 * out which pieces and body parts show. Each addition goes through AddToAssembler, which marks
 * items in conflict, drops them, builds the new item and then resolves visibility for the whole
 * outfit. Items live in three lists by kind, while dynamicAssets holds pieces outside the outfit
 * that still follow the rig and the detail level. Changes set isDirty, and ProcessLateUpdate
 * reports them at most once per frame as a costume change for a player's avatar with an entity.
 */
#include "game/wraps/wraps_assembler.h"

#include "engine/render/skinned_mesh_renderer.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/save/save_system.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_identity.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSAssembler, "zvWRAPS") { ZV_FIELDS(creatureType, defaultProfile, defaultProfile_noguts); }

namespace {

/// Visits the pieces of the items that still exist.
template <class Visit>
void ForEachPiece(const List<zvWRAPSItem>& items, Visit visit) {
  for (const zvWRAPSItem& item : items) {
    for (const Ref<zvWRAPSAsset>& piece : item.assets) {
      if (piece) visit(item, *piece);
    }
  }
}

// A skin's parts are named after the garments that cover them whole, one name after another: under a garment that is
// shown, a part need not be drawn.
void HideCoveredParts(const List<zvWRAPSItem>& anatomy, const List<zvWRAPSItem>& garments) {
  // Only ids of garments not hidden count, so SetHidden must have run on all garments before this.
  List<std::string> shown;
  ForEachPiece(garments, [&](const zvWRAPSItem&, zvWRAPSAsset& piece) {
    if (!piece.hidden()) shown.AddUnique(piece.id);
  });
  const auto isCovered = [&](std::string_view part) {
    for (size_t start = 0; start < part.size();) {
      // min turns "not found" into the end of the name. For "shirt coat" the names span 0 to 5 and
      // 6 to 10, then start is 11 and the loop ends. Whole names are compared, so "coat" doesn't
      // match "coats".
      const size_t end = std::min(part.find(' ', start), part.size());
      if (shown.Contains(std::string(part.substr(start, end - start)))) return true;
      start = end + 1;
    }
    return false;
  };
  const auto hide = [&](const zvWRAPSItem&, zvWRAPSAsset& piece) {
    const Ref<SkinnedMeshRenderer> skin = piece.skin.skin ? piece.skin.skin : piece.Owner()->Get<SkinnedMeshRenderer>();
    if (!skin) return;
    // Starting from nothing brings parts back when the garment over them has gone.
    skin->hiddenParts.Clear();
    // Part names come from every detail level's mesh too, so a covered part stays hidden when the
    // level changes.
    List<Ref<Mesh>> meshes{skin->SharedMesh()};
    for (const DetailLevel& level : skin->levels) meshes.Add(level.mesh);
    for (const Ref<Mesh>& mesh : meshes) {
      if (!mesh) continue;
      for (const MeshPart& part : mesh->parts) {
        if (isCovered(part.name)) skin->hiddenParts.AddUnique(part.name);
      }
    }
  };
  ForEachPiece(anatomy, hide);
  ForEachPiece(garments, hide);
}

void TakeOff(const zvWRAPSItem& item) {
  for (const Ref<zvWRAPSAsset>& piece : item.assets) {
    if (piece) piece->RemoveAsset();
  }
}

void BindPieces(const List<zvWRAPSItem>& items, const Ref<zvCharacterRig>& rig, std::string_view complaint) {
  for (const zvWRAPSItem& item : items) {
    for (const Ref<zvWRAPSAsset>& piece : item.assets) {
      piece ? piece->AssignToRig(rig) : LogInfo("{}{}", complaint, item.identityId);
    }
  }
}

/// Whether the garments' parameters, taken together, hide a garment of that type.
bool IsCovered(zvGarmentType type, zvGarmentParameters worn) {
  using enum zvGarmentParameters;
  // FullBody covers all but suits, shoes and legacy garments. The legacy case is turned round:
  // such a garment hides unless something worn carries Legacy, and since its own parameters are
  // among those worn, its own flag is enough to show it.
  switch (type) {
    case zvGarmentType::suit: return HasAny(worn, Legacy);
    case zvGarmentType::top: return HasAny(worn, Legacy | FullBody | HideTop);
    case zvGarmentType::socks: return HasAny(worn, Legacy | FullBody | HideSocks);
    case zvGarmentType::mask: return HasAny(worn, Legacy | FullBody | HideMask);
    case zvGarmentType::jacket:
    case zvGarmentType::gloves: return HasAny(worn, Legacy | FullBody);
    case zvGarmentType::legacy: return !HasAny(worn, Legacy);
    case zvGarmentType::shoes: return false;
  }
  return false;
}

}  // namespace

// Putting on

void zvWRAPSAssembler::Assemble(const List<std::string>& assetIds) {
  isDirty = true;
  bool addedAny = false;
  for (const std::string& assetId : assetIds) {
    const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByAssetId(creatureType, assetId);
    // Unknown ids and kinds without a list don't count as added, so a request made up only of
    // these still leads to the default outfit.
    if (!file || !ItemsOfKind(file->fileType)) continue;
    AddToAssembler(file);
    addedAny = true;
  }
  if (addedAny) return;

  const bool showInsides = zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_SHOW_INSIDES, true);
  const Ref<zvWRAPSDefinition> outfit = showInsides || !defaultProfile_noguts ? defaultProfile : defaultProfile_noguts;
  if (!outfit) return;
  for (const std::string& assetId : outfit->AllWRAPSIDs()) CollectAsset(assetId);
}

void zvWRAPSAssembler::AddItems(const List<std::string>& assetIds) {
  for (const std::string& assetId : assetIds) {
    if (const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByAssetId(creatureType, assetId)) {
      LogInfo("HAS WRAPS FILE {}", EnumName(file->fileType));
      AddToAssembler(file);
    } else {
      LogInfo("NO WRAPS FILE");
    }
  }
  isDirty = true;
}

void zvWRAPSAssembler::ReplaceAllItems(const List<std::string>& assetIds) {
  // Removal ends with isDirty false and AddItems sets it again, so the swap is reported as one
  // change.
  RemoveAllItems();
  AddItems(assetIds);
}

void zvWRAPSAssembler::CollectAsset(std::string_view assetId) {
  const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByAssetId(creatureType, assetId);
  if (!file) return;
  LogInfo("ADD {} -----------{}   asset{}", assetId, file->id, file->assetId);
  AddToAssembler(file);
  isDirty = true;
}

void zvWRAPSAssembler::CollectAssetByName(std::string_view id) {
  const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByNameId(creatureType, id);
  if (!file) return;
  if (file->id != id) LogError("get {} -----------{}", id, file->id);
  AddToAssembler(file);
  isDirty = true;
}

List<zvWRAPSItem>* zvWRAPSAssembler::ItemsOfKind(zvWRAPSFileType kind) {
  switch (kind) {
    case zvWRAPSFileType::Anatomy: return &anatomy;
    case zvWRAPSFileType::Garment: return &garments;
    case zvWRAPSFileType::Accessory: return &accessories;
    default: return nullptr;
  }
}

void zvWRAPSAssembler::AddToAssembler(const Ref<zvWRAPSFile>& file) {
  List<zvWRAPSItem>* items = ItemsOfKind(file->fileType);
  // MakeItem uses the identity without a test, so a file lacking one stops here.
  if (!items || !file->libraryIdentity()) return;
  // Marking, dropping and making must keep this order: GetExistingAsset searches the lists, and
  // must not find a piece of an item on its way out.
  const bool isNew = ResolveConflict(*file, *items);
  DropMarkedItems();
  if (isNew) items->Add(MakeItem(file));

  _internalOrgans.Clear();
  ForEachPiece(anatomy, [this](const zvWRAPSItem&, zvWRAPSAsset& piece) {
    if (piece.revealOnProximity) _internalOrgans.Add(&piece);
  });
  ResolveVisibility();
}

bool zvWRAPSAssembler::ResolveConflict(zvWRAPSFile& file, List<zvWRAPSItem>& items) {
  const auto identity = file.libraryIdentity().As<zvWRAPSIdentity>();
  bool isNew = true;
  for (zvWRAPSItem& item : items) {
    if (item.assetId == file.assetId) {
      LogInfo("THE SAME THING");
      // Adding what is already worn takes it off: the item is marked deleted below and, as it
      // isn't new, nothing replaces it.
      isNew = false;
    }
    // Both marks are written for each item on each call, so none is left from an earlier conflict.
    // Only this kind's list is searched: a garment never pushes out an accessory.
    item.deleted = item.assetId == file.assetId || (identity && identity->Replace(item.identity));
    item.replaced = !item.deleted && identity && identity->IsSameAsset(item.identity);
    if (item.deleted) LogInfo("item removed asset count  {} True", item.assets.Count());
  }
  return isNew;
}

void zvWRAPSAssembler::DropMarkedItems() {
  // A garment that makes way for another goes without its removal event.
  ForEachPiece(garments, [](const zvWRAPSItem& item, zvWRAPSAsset& piece) {
    if (item.deleted) Destroy(piece.Owner());
  });
  garments.RemoveWhere([](const zvWRAPSItem& item) { return item.deleted || item.replaced; });

  for (List<zvWRAPSItem>* items : {&anatomy, &accessories}) {
    for (const zvWRAPSItem& item : *items) {
      // Pieces go before the items, because the items hold the list of what to take off.
      if (item.deleted) TakeOff(item);
    }
    items->RemoveWhere([](const zvWRAPSItem& item) { return item.deleted; });
  }
}

zvWRAPSItem zvWRAPSAssembler::MakeItem(const Ref<zvWRAPSFile>& file) {
  zvWRAPSItem item{.assetId = file->assetId, .WRAPSFileType = file->fileType, .identity = file->libraryIdentity()};
  item.identity->PopulateWRAPSItem(item);
  for (const Ref<zvWRAPSAsset>& source : item.sourceAssets) {
    const Ref<zvWRAPSAsset> existing = GetExistingAsset(*source, file->fileType);
    // A piece reused from another item is then listed by both.
    const Ref<zvWRAPSAsset> piece = item.assets.Add(existing ? existing : CopyPiece(source));
    piece->CollectBehaviours(this);
    piece->UpdateWRAPS(file);
  }
  return item;
}

Ref<zvWRAPSAsset> zvWRAPSAssembler::GetExistingAsset(const zvWRAPSAsset& source, zvWRAPSFileType kind) const {
  Ref<zvWRAPSAsset> found;
  const auto consider = [&](const zvWRAPSItem& item, zvWRAPSAsset& piece) {
    if (!found && item.identityId == source.id && piece.Name() == source.Name() && !piece.IsDoomed()) found = &piece;
  };
  // Anatomy may reuse a piece from all three lists, a garment from garments and accessories, an
  // accessory from accessories only. The first match in that order wins.
  if (kind == zvWRAPSFileType::Anatomy) ForEachPiece(anatomy, consider);
  if (kind != zvWRAPSFileType::Accessory) ForEachPiece(garments, consider);
  ForEachPiece(accessories, consider);
  return found;
}

Ref<zvWRAPSAsset> zvWRAPSAssembler::CopyPiece(const Ref<zvWRAPSAsset>& source) {
  source->CollectData();
  const Ref<zvWRAPSAsset> piece = Instantiate(source, Owner());
  if (piece->allowScale && rigManager() && rigManager()->rigOptions) {
    piece->Owner()->SetLocalScale(rigManager()->rigOptions->GetScaleV());
  }
  piece->SetTargetName(source->GetName());
  return piece;
}

// Taking off

void zvWRAPSAssembler::RemoveItems(List<zvWRAPSItem>& items) {
  // The list is empty before the first piece goes, so code reached from RemoveAsset already sees
  // the items as gone.
  for (const zvWRAPSItem& item : std::exchange(items, {})) TakeOff(item);
  ResolveVisibility();
  isDirty = true;
}

void zvWRAPSAssembler::RemoveAllItems() {
  RemoveAnatomy();
  RemoveGarments();
  RemoveAccessories();
  // Stripping alone isn't reported as a costume change.
  isDirty = false;
}

void zvWRAPSAssembler::RemoveSuits() {
  RemoveGarmentsOfType(garments, zvGarmentType::suit);
  isDirty = true;
}

void zvWRAPSAssembler::RemoveGarmentsOfType(List<zvWRAPSItem>& items, zvGarmentType type) {
  // Backward, because RemoveAt shifts the items after the index: removing 1 of 0 to 3 leaves the
  // unvisited 0 in place.
  for (int index = items.Count() - 1; index >= 0; --index) {
    const auto garment = items[index].identity.As<zvGarmentIdentity>();
    if (garment && garment->garmentType == type) TakeOff(items.RemoveAt(index));
  }
  ResolveVisibility();
}

List<std::string> zvWRAPSAssembler::GetCurrentClothes() const {
  List<std::string> assetIds;
  for (const zvWRAPSItem& item : garments) assetIds.Add(item.assetId);
  for (const zvWRAPSItem& item : accessories) assetIds.Add(item.assetId);
  return assetIds;
}

List<std::string> zvWRAPSAssembler::GetCurrentCostume() const {
  List<std::string> assetIds = GetCurrentClothes();
  for (const zvWRAPSItem& item : anatomy) assetIds.Add(item.assetId);
  return assetIds;
}

// Pieces that are no part of the outfit

Ref<zvWRAPSAsset> zvWRAPSAssembler::AddWorldDynamicAsset(Ref<zvWRAPSAsset> piece) {
  piece->CollectData();
  piece->SetTargetName(piece->GetName());
  return Adopt(piece);
}

Ref<zvWRAPSAsset> zvWRAPSAssembler::Adopt(Ref<zvWRAPSAsset> piece) {
  piece->CollectBehaviours(this);
  piece->UpdateWRAPS(nullptr);
  dynamicAssets.Add(piece);
  if (rigManager() && rigManager()->activeRig) piece->AssignToRig(rigManager()->activeRig);
  return piece;
}

void zvWRAPSAssembler::ReleaseDynamicItems() {
  // A copy is walked because the loop removes from the list itself. Null entries are removed as
  // well; permanent pieces stay.
  for (const Ref<zvWRAPSAsset>& piece : List(dynamicAssets)) {
    if (piece && piece->isPermanent()) continue;
    dynamicAssets.Remove(piece);
    if (piece) piece->RemoveAsset();
  }
}

// Showing

void zvWRAPSAssembler::AssignToRig(Ref<zvCharacterRig> rig) {
  BindPieces(anatomy, rig, "anatomy asset is null why? ");
  BindPieces(garments, rig, "asset is null why? ");
  BindPieces(accessories, rig, "asset is null why? ");
  dynamicAssets.RemoveWhere([](const Ref<zvWRAPSAsset>& piece) { return !piece; });
  for (const Ref<zvWRAPSAsset>& piece : List(dynamicAssets)) piece->AssignToRig(rig);
}

void zvWRAPSAssembler::ResolveVisibility() {
  using enum zvGarmentParameters;
  // All parameters are gathered before any piece is judged, because a garment late in the list may
  // hide an earlier one. An item with no pieces hides nothing.
  zvGarmentParameters worn = Default;
  for (const zvWRAPSItem& item : garments) {
    if (item.assets.IsEmpty()) {
      LogInfo("no assets in garment Item");
    } else if (const auto garment = item.identity.As<zvGarmentIdentity>()) {
      worn |= garment->garmentParameters;
    }
  }

  ForEachPiece(anatomy,
               [worn](const zvWRAPSItem&, zvWRAPSAsset& piece) { piece.SetHidden(HasAny(worn, HideAnatomy)); });
  ForEachPiece(garments, [worn](const zvWRAPSItem& item, zvWRAPSAsset& piece) {
    const auto garment = item.identity.As<zvGarmentIdentity>();
    if (!garment) return;
    piece.SetHidden(IsCovered(garment->garmentType, worn));
    // With Legacy ruled out, FullBody is the only thing that can have hidden a jacket.
    if (garment->garmentType == zvGarmentType::jacket && piece.hidden() && !HasAny(worn, Legacy)) {
      LogError("JAcket should not be hidden it should be removed");
    }
  });
  ForEachPiece(accessories, [worn](const zvWRAPSItem& item, zvWRAPSAsset& piece) {
    const auto accessory = item.identity.As<zvAccessoryIdentity>();
    const bool isHat = accessory && accessory->accessoryType == zvAccessoryType::hat;
    piece.SetHidden(HasAny(worn, isHat ? HideAccessories | HideHats : HideAccessories));
  });
  // Comes last, since it reads the hidden state set just above.
  HideCoveredParts(anatomy, garments);
}

void zvWRAPSAssembler::UpdateLODStatus(int level) {
  if (std::exchange(currentLODLevel, level) == level) return;
  // Level 0 turns all of these on, level 1 turns SMALL pieces and blend shapes off, and level 2
  // also MEDIUM and dynamic pieces.
  const bool isNear = level < 1;
  const bool isMiddle = level < 2;

  const auto cull = [=](const zvWRAPSItem&, zvWRAPSAsset& piece) {
    if (piece.LODCulling == zvLODCulling::SMALL) piece.Owner()->SetActive(isNear);
    if (piece.LODCulling == zvLODCulling::MEDIUM) piece.Owner()->SetActive(isMiddle);
  };
  for (const List<zvWRAPSItem>* items : {&garments, &anatomy, &accessories}) ForEachPiece(*items, cull);
  ForEachPiece(anatomy, [=](const zvWRAPSItem&, zvWRAPSAsset& piece) {
    if (piece.blendShapes) piece.blendShapes->enableBlendShapes = isNear;
  });

  dynamicAssets.RemoveWhere([](const Ref<zvWRAPSAsset>& piece) { return !piece; });
  for (const Ref<zvWRAPSAsset>& piece : dynamicAssets) piece->Owner()->SetActive(isMiddle);
}

void zvWRAPSAssembler::ProcessLateUpdate() {
  UpdateInternalOrgans();
  if (isDirty && avatar()->isControlledByPlayer && avatar()->hasEntity())
    avatar()->avatarEntity()->ChangeCostume("wardrobe");
  // Cleared on every pass, also when nothing was reported, so a change made while no player is in
  // control isn't reported later.
  isDirty = false;
}

void zvWRAPSAssembler::UpdateInternalOrgans() {
  // Only AddToAssembler rebuilds this list, so an organ destroyed when its item was taken off can
  // still be listed here.
  if (_internalOrgans.RemoveWhere([](const Ref<zvWRAPSAsset>& organ) { return !organ; }) > 0) {
    LogInfo("internal organs not cleaned up correctly");
  }
  for (const Ref<zvWRAPSAsset>& organ : _internalOrgans) organ->RevealOnProximity();
}

}  // namespace game
