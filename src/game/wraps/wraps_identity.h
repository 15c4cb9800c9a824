#pragma once

#include "game/core/library.h"
#include "game/prelude.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/wraps/asset_collection.h"
#include "game/wraps/outfit_assets.h"

namespace game {

/// The templates of pieces of the body.
class zvAnatomy : public zvAssetCollection<zvAnatomyAsset> {
  ZV_TYPE(zvAnatomy, zvAssetCollection<zvAnatomyAsset>);

 public:
  void CollectAnatomy() { Collect(); }
};

/// The templates of pieces of clothing.
class zvGarmentCollection : public zvAssetCollection<zvGarmentAsset> {
  ZV_TYPE(zvGarmentCollection, zvAssetCollection<zvGarmentAsset>);

 public:
  // It bears the body's name.
  void CollectAnatomy() { Collect(); }
};

/// The templates of pieces of accessories.
class zvAccessoryCollection : public zvAssetCollection<zvAccessoryAsset> {
  ZV_TYPE(zvAccessoryCollection, zvAssetCollection<zvAccessoryAsset>);

 public:
  void CollectAccessories() { Collect(); }
};

/// Shows an item in the wardrobe. The three kinds below it differ only in name.
class zvWRAPSUIDisplay : public zvItemUIDisplay {
  ZV_TYPE(zvWRAPSUIDisplay, zvItemUIDisplay);
};
class zvAnatomyUIDisplay : public zvWRAPSUIDisplay {
  ZV_TYPE(zvAnatomyUIDisplay, zvWRAPSUIDisplay);
};
class zvGarmentUIDisplay : public zvWRAPSUIDisplay {
  ZV_TYPE(zvGarmentUIDisplay, zvWRAPSUIDisplay);
};
class zvAccessoryUIDisplay : public zvWRAPSUIDisplay {
  ZV_TYPE(zvAccessoryUIDisplay, zvWRAPSUIDisplay);
};

/// On a file's template: says which pieces the file stands for, and what it cannot be worn with.
///
/// Each kind takes its pieces from the collection that it is given, or else from the one on its own object.
class zvWRAPSIdentity : public zvLibraryIdentity {
  ZV_TYPE(zvWRAPSIdentity, zvLibraryIdentity);

 public:
  std::string identityId;           ///< The `id` of its pieces.
  Ref<Renderer> identityRenderer;   ///< Shows the item where there is no display.
  Ref<zvWRAPSUIDisplay> uiDisplay;  ///< The one on its own object, once a material was given.

  void PopulateWRAPSItem(zvWRAPSItem& item) override;
  virtual List<Ref<zvWRAPSAsset>> GetAssets() const = 0;

  virtual bool IsSameType(const Ref<zvLibraryIdentity>& /*other*/) const { return false; }
  virtual bool IsSameAsset(const Ref<zvLibraryIdentity>& /*other*/) const { return false; }
  /// Whether putting this on takes `other` off.
  virtual bool Replace(const Ref<zvLibraryIdentity>& /*other*/) const { return false; }

  // The item's preview takes the file's skins.
  void SetMaterial(const Ref<Material>& material);
  void SetMaterial(const List<Ref<Material>>& materials);

 protected:
  /// The renderer of the kind's display below it, which it remembers, else `identityRenderer`.
  template <class Display>
  Ref<Renderer> RendererOf(Ref<Display>& display) {
    if (!display) display = GetInChildren<Display>();
    const Ref<Renderer> shown = display ? display->itemRenderer() : nullptr;
    return shown ? shown : identityRenderer;
  }
  template <class Collection>
  Ref<Collection> CollectionOf(const Ref<Collection>& given) const {
    return given ? given : Get<Collection>();
  }
  template <class Collection>
  List<Ref<zvWRAPSAsset>> AssetsOf(const Ref<Collection>& given) const {
    List<Ref<zvWRAPSAsset>> pieces;
    if (const Ref<Collection> collection = given ? given : Get<Collection>())
      pieces.AddAll(collection->GetAssetsById(identityId));
    return pieces;
  }
};

/// A part of the body, which never takes another off.
class zvAnatomyIdentity : public zvWRAPSIdentity {
  ZV_TYPE(zvAnatomyIdentity, zvWRAPSIdentity);

 public:
  Ref<zvAnatomy> anatomy;
  zvAnatomyType anatomyType = zvAnatomyType::FLESH;
  zvAnatomyParameters anatomyParamaters = zvAnatomyParameters::Default;
  Ref<zvAnatomyUIDisplay> anatomyUIDisplay;

  Ref<Renderer> anatomyRenderer() { return RendererOf(anatomyUIDisplay); }

  List<Ref<zvWRAPSAsset>> GetAssets() const override { return AssetsOf(anatomy); }
};

/// A garment. It replaces one of its own type, and suits and jackets replace each other.
class zvGarmentIdentity : public zvWRAPSIdentity {
  ZV_TYPE(zvGarmentIdentity, zvWRAPSIdentity);

 public:
  zvGarmentType garmentType = zvGarmentType::suit;
  zvGarmentParameters garmentParameters = zvGarmentParameters::Default;
  Ref<zvGarmentCollection> garmentCollection;
  Ref<zvGarmentUIDisplay> garmentUIDisplay;

  Ref<Renderer> garmentRenderer() { return RendererOf(garmentUIDisplay); }

  List<Ref<zvWRAPSAsset>> GetAssets() const override { return AssetsOf(garmentCollection); }
  /// The first of its pieces.
  Ref<zvGarmentAsset> GetAsset() const;
  bool FullBody() const { return Has(zvGarmentParameters::FullBody); }
  bool HideAnatomy() const { return Has(zvGarmentParameters::HideAnatomy); }
  bool HideTop() const { return Has(zvGarmentParameters::HideTop); }
  bool HideSocks() const { return Has(zvGarmentParameters::HideSocks); }
  bool IsLegacy() const { return Has(zvGarmentParameters::Legacy); }
  bool HideMask() const { return Has(zvGarmentParameters::HideMask); }
  bool HideHat() const { return Has(zvGarmentParameters::HideHats); }
  bool HideAccessories() const { return Has(zvGarmentParameters::HideAccessories); }
  bool IsSameType(const Ref<zvLibraryIdentity>& other) const override;
  bool IsSameAsset(const Ref<zvLibraryIdentity>& other) const override;
  bool Replace(const Ref<zvLibraryIdentity>& other) const override;

 private:
  bool Has(zvGarmentParameters flag) const { return HasAny(garmentParameters, flag); }
};

/// An accessory. It replaces a different one of its own type, but not itself in another colour.
class zvAccessoryIdentity : public zvWRAPSIdentity {
  ZV_TYPE(zvAccessoryIdentity, zvWRAPSIdentity);

 public:
  zvAccessoryType accessoryType = zvAccessoryType::any;
  zvAccessoryParameters accessoryParamaters = zvAccessoryParameters::Default;
  Ref<zvAccessoryCollection> accessoryCollection;
  Ref<zvAccessoryUIDisplay> accessoryUIDisplay;

  Ref<Renderer> accessoryRenderer() { return RendererOf(accessoryUIDisplay); }

  List<Ref<zvWRAPSAsset>> GetAssets() const override { return AssetsOf(accessoryCollection); }
  /// The first of its pieces.
  Ref<zvAccessoryAsset> GetAsset() const;
  bool Replace(const Ref<zvLibraryIdentity>& other) const override;
};

}  // namespace game
