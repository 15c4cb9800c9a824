#include "game/wraps/wraps_identity.h"

#include "engine/render/renderer.h"
#include "game/wraps/wraps_item.h"

namespace game {

ZV_DESCRIBE(zvAnatomy, "zvWRAPS") { ZV_OPERATIONS(CollectAnatomy); }
ZV_DESCRIBE(zvGarmentCollection, "zvWRAPS") { ZV_OPERATIONS(CollectAnatomy); }
ZV_DESCRIBE(zvAccessoryCollection, "zvWRAPS") { ZV_OPERATIONS(CollectAccessories); }
ZV_DESCRIBE(zvWRAPSUIDisplay, "zvWRAPS") {}
ZV_DESCRIBE(zvAnatomyUIDisplay, "zvWRAPS") {}
ZV_DESCRIBE(zvGarmentUIDisplay, "zvWRAPS") {}
ZV_DESCRIBE(zvAccessoryUIDisplay, "zvWRAPS") {}
ZV_DESCRIBE(zvWRAPSIdentity, "zvWRAPS") { ZV_FIELDS(identityId, identityRenderer, uiDisplay); }
ZV_DESCRIBE(zvAnatomyIdentity, "zvWRAPS") { ZV_FIELDS(anatomy, anatomyType, anatomyParamaters, anatomyUIDisplay); }
ZV_DESCRIBE(zvGarmentIdentity, "zvWRAPS") {
  ZV_FIELDS(garmentType, garmentParameters, garmentCollection, garmentUIDisplay);
}
ZV_DESCRIBE(zvAccessoryIdentity, "zvWRAPS") {
  ZV_FIELDS(accessoryType, accessoryParamaters, accessoryCollection, accessoryUIDisplay);
}

void zvWRAPSIdentity::PopulateWRAPSItem(zvWRAPSItem& item) {
  item.identityId = identityId;
  item.sourceAssets.AddAll(GetAssets());
}

void zvWRAPSIdentity::SetMaterial(const Ref<Material>& material) {
  if (!uiDisplay) uiDisplay = Get<zvWRAPSUIDisplay>();
  if (uiDisplay) {
    uiDisplay->SetMaterial(material);
  } else if (identityRenderer) {
    identityRenderer->SetSharedMaterial(material);
  }
}

void zvWRAPSIdentity::SetMaterial(const List<Ref<Material>>& materials) {
  if (!uiDisplay) uiDisplay = Get<zvWRAPSUIDisplay>();
  if (uiDisplay) {
    uiDisplay->SetMaterial(materials);
  } else if (identityRenderer) {
    identityRenderer->SetSharedMaterials(materials);
  }
}

Ref<zvGarmentAsset> zvGarmentIdentity::GetAsset() const {
  const auto collection = CollectionOf(garmentCollection);
  return collection ? collection->GetAssetById(identityId) : nullptr;
}

Ref<zvAccessoryAsset> zvAccessoryIdentity::GetAsset() const {
  const auto collection = CollectionOf(accessoryCollection);
  LogError("get ass {} {}", collection ? collection->Name() : "", identityId);
  return collection ? collection->GetAssetById(identityId) : nullptr;
}

bool zvGarmentIdentity::IsSameType(const Ref<zvLibraryIdentity>& other) const {
  const auto garment = other.As<zvGarmentIdentity>();
  return garment && garment->garmentType == garmentType;
}

bool zvGarmentIdentity::IsSameAsset(const Ref<zvLibraryIdentity>& other) const {
  const auto garment = other.As<zvGarmentIdentity>();
  return garment && garment->identityId == identityId;
}

bool zvGarmentIdentity::Replace(const Ref<zvLibraryIdentity>& other) const {
  const auto isOuterLayer = [](zvGarmentType type) {
    return type == zvGarmentType::suit || type == zvGarmentType::jacket;
  };
  const auto garment = other.As<zvGarmentIdentity>();
  return IsSameType(other) || (garment && isOuterLayer(garmentType) && isOuterLayer(garment->garmentType));
}

bool zvAccessoryIdentity::Replace(const Ref<zvLibraryIdentity>& other) const {
  const auto accessory = other.As<zvAccessoryIdentity>();
  return accessory && accessory->accessoryType == accessoryType && accessory->identityId != identityId;
}

}  // namespace game
