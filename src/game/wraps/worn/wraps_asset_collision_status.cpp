#include "game/wraps/worn/wraps_asset_collision_status.h"

#include "engine/physics/collider.h"
#include "game/props/avatar_prop_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSAssetCollisionStatus, "zvWRAPS") { ZV_FIELDS(colliderParents, location); }

void zvWRAPSAssetCollisionStatus::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  Base::InitAsset(piece);
  _colliders.Clear();
  for (const Ref<SceneObject>& parent : colliderParents) {
    if (!parent) {
      LogError("issue with collider parent");
      continue;
    }
    for (const Ref<Collider>& collider : parent->GetAllInChildren<Collider>()) {
      if (!collider->IsTrigger()) _colliders.AddUnique(collider);
    }
  }
  UnPacifyCollision();
}

void zvWRAPSAssetCollisionStatus::AssignToRig(const Ref<zvCharacterRig>& /*rig*/) {
  SetIgnored(false);
  _lastIgnoreColliders.Clear();
  if (!propManager) return LogError("PROP MANAGER NOT FOUND ON zvWRAPSAssetCollisionStatus");
  _lastIgnoreColliders = propManager->GetIgnoreCollidersAtlocation(location, true);
  SetIgnored(true);
}

void zvWRAPSAssetCollisionStatus::SetCollisionLayers(std::string_view layerName) {
  const int layer = LayerByName(layerName);
  for (const Ref<SceneObject>& parent : colliderParents) {
    if (parent) parent->SetLayer(layer);
  }
  for (const Ref<Collider>& collider : _colliders) {
    if (collider) collider->Owner()->SetLayer(layer);
  }
}

void zvWRAPSAssetCollisionStatus::SetIgnored(bool ignored) {
  for (const Ref<Collider>& other : _lastIgnoreColliders) {
    if (!other || !other->IsEnabled() || other->IsTrigger()) continue;
    for (const Ref<Collider>& own : _colliders) {
      if (own && own->IsEnabled() && own != other) IgnoreCollision(other, own, ignored);
    }
  }
}

}  // namespace game
