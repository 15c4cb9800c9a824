#pragma once

#include "game/core/objects/object_lod.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class zvBlendShapeController;
class zvCharacterRig;
class zvWRAPSAssembler;
class zvWRAPSFile;

ZV_ENUM(zvWRAPSAssetVisualStyle, NONE, SKIN, SOLID, COLLECTION);

/// A mesh that follows the rig's bones.
struct zvWRAPSAssetSkin {
  ZV_STRUCT(zvWRAPSAssetSkin);

  Ref<SkinnedMeshRenderer> skin;  ///< The one on the piece's object, unless given.
  bool useRootBone = false;
  std::string rootBoneName;
  Bounds bounds;                    ///< The skin's own local bounds, given back to it on each rig.
  List<Ref<SceneObject>> boneData;  ///< The bones that it was made on. A rig's bones of the same names replace them.
};

/// A mesh that hangs on one bone.
struct zvWRAPSAssetSolid {
  ZV_STRUCT(zvWRAPSAssetSolid);

  Ref<Renderer> visual;  ///< The first one in the piece, unless given.
  Ref<Renderer> childRenderer;
};

struct zvWRAPSAssetCollectionEntry {
  ZV_STRUCT(zvWRAPSAssetCollectionEntry);

  Ref<Renderer> renderer;
  int matID = 0;  ///< Into the file's `skinList`.
};

/// Renderers that each take one of the file's skins.
struct zvWRAPSAssetCollection {
  ZV_STRUCT(zvWRAPSAssetCollection);

  List<zvWRAPSAssetCollectionEntry> entries;
};

/// Where something hangs on a rig, whichever rig that is.
struct zvWRAPSAssetPlacement {
  ZV_STRUCT(zvWRAPSAssetPlacement);

  /// Remembers where `object` is now.
  void Collect(const SceneObject& object);
  void Hang(SceneObject& object, zvCharacterRig& rig) const;

  std::string parentName;      ///< The bone.
  bool useParentName = false;  ///< Otherwise it hangs on the rig's root.
  Vec3 storedLocalPosition;
  Quat storedLocalRotation = kIdentity;
};

/// One piece of a worn item. The assembler copies it from its template, and moves it from rig to rig.
class zvWRAPSAsset : public Component {
  ZV_TYPE(zvWRAPSAsset, Component);

 public:
  Ref<zvWRAPSAssembler> assembler;
  Event<const Ref<zvCharacterRig>&> OnAssignToRig;
  Event<const Ref<zvCharacterRig>&> OnPreAssignToRig;
  Event<const Ref<zvCharacterRig>&> OnRemoveAsset;  ///< With no rig.

  bool allowScale = true;
  zvWRAPSAssetVisualStyle style = zvWRAPSAssetVisualStyle::NONE;  ///< Which of the next three applies.
  zvWRAPSAssetSkin skin;
  zvWRAPSAssetSolid solid;
  zvWRAPSAssetCollection collection;
  std::string id = "visualAsset";  ///< The `identityId` of the item that it belongs to.
  zvWRAPSAssetPlacement placement;
  bool revealOnProximity = false;  ///< An inner organ, shown only to a camera that is very near.
  zvLODCulling LODCulling = zvLODCulling::SMALL;
  bool lockMaterial = false;         ///< A solid piece keeps its own materials.
  bool collectedBehaviours = false;  ///< Leaves its behaviours uninitialised.
  std::string targetName;
  Ref<zvBlendShapeController> blendShapes;

  /// Whether it stays on the body through a death.
  virtual bool isPermanent() const { return true; }
  virtual std::string GetName() const { return Name(); }
  virtual void SetTargetName(std::string_view name);

  // Run on the template, so that its copies carry the results.
  virtual void CollectPlacementData() { placement.Collect(*Owner()); }
  virtual void CollectData();

  virtual void AssignToRig(Ref<zvCharacterRig> rig);
  /// Takes the file's materials. Without a file the piece keeps its own, and its renderers are no longer managed.
  virtual void UpdateWRAPS(const Ref<zvWRAPSFile>& file);
  virtual void RemoveAsset();
  void CollectBehaviours(const Ref<zvWRAPSAssembler>& owner);

  /// Whether the rest of the outfit covers it.
  bool hidden() const { return _hidden; }
  void SetHidden(bool hidden);
  void HideAsset() { SetAssetVisibility(false); }
  void ShowAsset() { SetAssetVisibility(true); }
  void SetAssetVisibility(bool visible);
  void RevealOnProximity();

 private:
  void CollectSkin();
  void ApplySkins(const zvWRAPSFile& file);

  bool _hidden = false;
};

}  // namespace game
