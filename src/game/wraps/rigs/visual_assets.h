#pragma once

#include "game/prelude.h"
#include "game/wraps/wraps_asset.h"

namespace game {

/// The older way to keep something on a rig, without an assembler.
class zvPlacedOnRig : public Component {
  ZV_TYPE(zvPlacedOnRig, Component);

 public:
  std::string id = "visualAsset";
  bool useParentName = false;  ///< Hangs on the bone named like its parent, rather than on the rig's root.

  /// Remembers where it is, the first time.
  virtual void Init();
  virtual void AssignToRig(const Ref<zvCharacterRig>& rig) { _placement.Hang(*Owner(), *rig); }

 private:
  zvWRAPSAssetPlacement _placement;
  bool _inited = false;
};

/// Something on a rig that no visual manager looks after.
class zvWRAPSAssetOLD : public zvPlacedOnRig {
  ZV_TYPE(zvWRAPSAssetOLD, zvPlacedOnRig);
};

/// Something that a `zvCharacterRigVisualManager` moves from rig to rig.
class zvCharacterVisualAsset : public zvPlacedOnRig {
  ZV_TYPE(zvCharacterVisualAsset, zvPlacedOnRig);
};

/// A solid mesh on a bone.
class zvFixedVisualAsset : public zvCharacterVisualAsset {
  ZV_TYPE(zvFixedVisualAsset, zvCharacterVisualAsset);

 public:
  Ref<Renderer> visual;

  void Init() override;
};

/// A bone that shows when a camera comes near.
class zvSkeletonVisualAsset : public zvFixedVisualAsset {
  ZV_TYPE(zvSkeletonVisualAsset, zvFixedVisualAsset);

 public:
  bool revealOnProximity = false;
  bool alwaysVisible = false;
  Ref<Renderer> childRenderer;
  float viewDist = 0.5f;

  void Init() override;

 protected:
  void LateFrame() override;

 private:
  void Show(bool visible);
};

/// A mesh that follows the bones.
class zvSkinVisualAsset : public zvCharacterVisualAsset {
  ZV_TYPE(zvSkinVisualAsset, zvCharacterVisualAsset);

 public:
  Ref<SkinnedMeshRenderer> skin;
  bool useRootBone = false;

  void Init() override;
  void AssignToRig(const Ref<zvCharacterRig>& rig) override;
};

struct zvClothingItem {
  ZV_STRUCT(zvClothingItem);

  std::string name = "puffa";
  Ref<zvSkinVisualAsset> item;
};

/// Switches between a few fixed outfits of skins. It starts in the T-shirt.
class zvCharacterVisualAssetController : public Component {
  ZV_TYPE(zvCharacterVisualAssetController, Component);

 public:
  Ref<zvSkinVisualAsset> skin;
  List<zvClothingItem> clothing;
  List<zvClothingItem> eyes;

  void SetTShirt();
  void SetLegacy();
  void SetNaked() { ShowOnly({"skin"}); }
  void SetOnesie() { ShowOnly({"skin", "onesie_hood"}); }

 protected:
  void Started() override { SetTShirt(); }

 private:
  void ShowOnly(const List<std::string>& names);
  void ShowEyes(bool visible);
};

/// Collects the visual assets of one rig, and moves them to others.
class zvCharacterRigVisualManager : public Component {
  ZV_TYPE(zvCharacterRigVisualManager, Component);

 public:
  OrderedMap<std::string, Ref<zvCharacterVisualAsset>> visualAssets;

  void SetVisualRig(const Ref<zvCharacterRig>& rig);
  void AddVisualAsset(const Ref<zvCharacterVisualAsset>& asset) { SetVisualAsset(asset->id, asset); }
  void SetVisualAsset(std::string_view name, const Ref<zvCharacterVisualAsset>& asset) {
    visualAssets.Set(name, asset);
  }
  void AssignToRig(const Ref<zvCharacterRig>& rig);
};

}  // namespace game
