#pragma once

#include "game/prelude.h"
#include "game/props/prop_fixing_location.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"

namespace game {

/// Keeps a worn item's colliders out of its wearer's way.
class zvWRAPSAssetCollisionStatus : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvWRAPSAssetCollisionStatus, zvWRAPSAssetBehaviour);

 public:
  List<Ref<SceneObject>> colliderParents;
  zvPropFixingLocation location = zvPropFixingLocation::Default;  ///< Whose colliders it passes through.

  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;
  void AssignToRig(const Ref<zvCharacterRig>& rig) override;
  bool hasColliders() const override { return !_colliders.IsEmpty(); }
  List<Ref<Collider>> GetIgnoreColliders() const override { return _colliders; }
  void PacifyCollision() override { SetCollisionLayers("Ignore Raycast"); }
  void UnPacifyCollision() override { SetCollisionLayers("Ragdoll"); }

 private:
  void SetCollisionLayers(std::string_view layerName);
  void SetIgnored(bool ignored);

  List<Ref<Collider>> _colliders;
  List<Ref<Collider>> _lastIgnoreColliders;
};

}  // namespace game
