/*
 * Puts a worn item's solid colliders on a chosen layer and makes them ignore the colliders at its
 * fixing location. InitAsset collects the item's colliders, so it must run before AssignToRig,
 * which pairs them with those the prop manager returns. Pacifying changes only the layer, not the
 * ignored pairs.
 */
#include "game/wraps/worn/wraps_asset_collision_status.h"

#include "engine/physics/collider.h"
#include "game/body/limb.h"
#include "game/props/avatar_prop_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSAssetCollisionStatus, "zvWRAPS") { ZV_FIELDS(colliderParents, location, homeLayer, avatarLayer); }

void zvWRAPSAssetCollisionStatus::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  Base::InitAsset(piece);
  homeLayer = zvLimb::KINEMATIC_LAYER;
  colliders.Clear();
  for (const Ref<SceneObject>& parent : colliderParents) {
    if (!parent) {
      LogError("issue with collider parent");
      continue;
    }
    for (const Ref<Collider>& collider : parent->GetAllInChildren<Collider>()) {
      // Nested parents would offer the same collider more than once.
      if (!collider->IsTrigger()) colliders.AddUnique(collider);
    }
  }
  SetCollisionLayers(homeLayer);
}

void zvWRAPSAssetCollisionStatus::PacifyCollision() {
  _pacified = true;
  // homeLayer is left alone so that UnPacifyCollision can return to it.
  SetCollisionLayers("Ignore Raycast");
}

void zvWRAPSAssetCollisionStatus::UnPacifyCollision() {
  _pacified = false;
  SetCollisionLayers(homeLayer);
}

void zvWRAPSAssetCollisionStatus::AssignToRig(const Ref<zvCharacterRig>& /*rig*/) {
  // The old pairs are lifted while the list still names them; once it is cleared, nothing here
  // could undo them.
  SetIgnored(false);
  lastIgnoreColliders.Clear();
  if (!propManager) return LogError("PROP MANAGER NOT FOUND ON zvWRAPSAssetCollisionStatus");
  lastIgnoreColliders = propManager->GetIgnoreCollidersAtlocation(location, true);
  SetIgnored(true);
}

void zvWRAPSAssetCollisionStatus::SetCollisionLayers(std::string_view layerName) {
  const int layer = LayerByName(layerName);
  for (const Ref<SceneObject>& parent : colliderParents) {
    if (parent) parent->SetLayer(layer);
  }
  for (const Ref<Collider>& collider : colliders) {
    if (collider) collider->Owner()->SetLayer(layer);
  }
}

void zvWRAPSAssetCollisionStatus::SetIgnored(bool ignored) {
  for (const Ref<Collider>& other : lastIgnoreColliders) {
    if (!other || !other->IsEnabled() || other->IsTrigger()) continue;
    for (const Ref<Collider>& own : colliders) {
      // Should the location's colliders include one of the item's own, it is not paired with
      // itself.
      if (own && own->IsEnabled() && own != other) IgnoreCollision(other, own, ignored);
    }
  }
}

}  // namespace game
