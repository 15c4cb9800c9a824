/*
 * Tracks which prop occupies a point on a rig and which rigid body lies beneath it, and indexes
 * such points by body location. The body is looked up on demand and cached, so attaching,
 * releasing and changing rig all clear it. The index is built on first lookup or by
 * CollectPropFixings.
 */
#include "game/props/prop_fixing_asset.h"

#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvPropFixingAsset, "zvProps") { ZV_FIELDS(location, fixingLocation); }
ZV_DESCRIBE(zvPropFixingCollection, "zvProps") { ZV_OPERATIONS(CollectPropFixings); }

void zvPropFixingAsset::AssignToRig(Ref<zvCharacterRig> rig) {
  Base::AssignToRig(rig);
  // The body found on the old rig is not the one beneath the fixing now.
  targetBody = nullptr;
  if (!currentProp) return;
  // The new rig's colliders replace the old ones that the prop ignored.
  currentProp->ResetCollision();
  // Has to follow the reset, because it replaces the prop's list of ignored colliders, and the old
  // ones could then no longer be restored.
  currentProp->SetCollisionWithFixingStatus(false);
  currentProp->FollowFixingBody();
}

Ref<zvAvatar> zvPropFixingAsset::avatar() const { return propManager ? propManager->avatar() : nullptr; }

// Only a body that was found is cached; a failed search is repeated on the next call.
Ref<RigidBody> zvPropFixingAsset::GetTargetBody() {
  constexpr int kLevels = 4;
  if (targetBody) return targetBody;
  Ref<SceneObject> level = Owner();
  for (int i = 0; i < kLevels && level; ++i, level = level->Parent()) {
    if (const auto body = level->Get<RigidBody>()) return targetBody = body;
  }
  return nullptr;
}

void zvPropFixingAsset::AttachProp(const Ref<zvPropItem>& prop) {
  targetBody = nullptr;
  currentProp = prop;
  available = false;
}

void zvPropFixingAsset::Release(const Ref<zvPropItem>& /*prop*/) {
  currentProp = nullptr;
  targetBody = nullptr;
  available = true;
}

List<Ref<Collider>> zvPropFixingAsset::GetIgnoreColliders() {
  return propManager ? propManager->GetIgnoreCollidersAtlocation(location, true) : List<Ref<Collider>>{};
}

void zvPropFixingCollection::CollectPropFixings() {
  Collect();
  CreateDictionary();
}

void zvPropFixingCollection::CreateDictionary() {
  fixingsByType = {};
  for (const Ref<zvPropFixingAsset>& fixing : GetAssets()) {
    if (!fixingsByType.Contains(fixing->location)) fixingsByType.Set(fixing->location, fixing);
  }
  dictionarySet = true;
}

// Once built, the index is not refreshed here, so templates added later need CollectPropFixings.
bool zvPropFixingCollection::HasFixingLocation(zvPropFixingLocation location) {
  if (!dictionarySet) CreateDictionary();
  return fixingsByType.Contains(location);
}

Ref<zvPropFixingAsset> zvPropFixingCollection::GetPropFixingAssetByLocation(zvPropFixingLocation location) {
  if (!dictionarySet) CreateDictionary();
  return fixingsByType.Get(location);
}

}  // namespace game
