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
  List<Ref<Collider>> colliders;                                  ///< The item's solid ones.
  zvPropFixingLocation location = zvPropFixingLocation::Default;  ///< Whose colliders it passes through.
  List<Ref<Collider>> lastIgnoreColliders;
  std::string homeLayer = "MovableMedium";  ///< "Ragdoll" once worn.
  std::string avatarLayer = "ParticlePhysics";

  bool pacified() const { return _pacified; }
  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;
  void AssignToRig(const Ref<zvCharacterRig>& rig) override;
  bool hasColliders() const override { return !colliders.IsEmpty(); }
  List<Ref<Collider>> GetIgnoreColliders() const override { return colliders; }
  void PacifyCollision() override;
  void UnPacifyCollision() override;
  void SetCollisionLayers(std::string_view layerName);

 private:
  void SetIgnored(bool ignored);

  bool _pacified = false;
};

}  // namespace game
