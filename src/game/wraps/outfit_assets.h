#pragma once

#include "game/prelude.h"
#include "game/wraps/wraps_asset.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvCharacterEye;

/// A piece of the body itself.
class zvAnatomyAsset : public zvWRAPSAsset {
  ZV_TYPE(zvAnatomyAsset, zvWRAPSAsset);

 public:
  zvAnatomyType anatomyType = zvAnatomyType::FLESH;
  Ref<zvCharacterEye> targetEye;
  bool hasTarget = false;

  void CollectEyeTarget(const Ref<zvCharacterRig>& /*rig*/) { hasTarget = false; }
  /// Takes the local pose of `targetEye`.
  void MatchTarget();
};

/// A piece of clothing.
class zvGarmentAsset : public zvWRAPSAsset {
  ZV_TYPE(zvGarmentAsset, zvWRAPSAsset);
};

/// A piece of a hat, a pack or the like.
class zvAccessoryAsset : public zvWRAPSAsset {
  ZV_TYPE(zvAccessoryAsset, zvWRAPSAsset);
};

/// Something from the world that has stuck in a body, and that goes back to the world when it is removed.
class zvDynamicWorldWRAPSAsset : public zvWRAPSAsset {
  ZV_TYPE(zvDynamicWorldWRAPSAsset, zvWRAPSAsset);

 public:
  bool placementSet = false;

  /// Remembers where it sits now, relative to `bone`.
  void SetPlacementData(const Ref<SceneObject>& bone);

  bool isPermanent() const override { return false; }
  void CollectPlacementData() override;
  void RemoveAsset() override;
};

}  // namespace game
