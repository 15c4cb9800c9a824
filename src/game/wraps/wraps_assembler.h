#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"
#include "game/wraps/wraps_item.h"

namespace game {

class zvCharacterRig;
class zvWRAPSDefinition;
class zvWRAPSFile;

/// Dresses one avatar, and keeps all that it wears on whichever rig is in control.
///
/// Adding an item that is already worn takes it off. New pieces are unbound until the next `AssignToRig`.
class zvWRAPSAssembler : public zvAvatarManager {
  ZV_TYPE(zvWRAPSAssembler, zvAvatarManager);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  Ref<zvWRAPSDefinition> defaultProfile;         ///< Worn when the start list adds nothing.
  Ref<zvWRAPSDefinition> defaultProfile_noguts;  ///< In its place when insides are not to be shown.

  // Each in the order of adding.
  List<zvWRAPSItem> anatomy;
  List<zvWRAPSItem> garments;
  List<zvWRAPSItem> accessories;
  List<Ref<zvWRAPSAsset>> dynamicAssets;  ///< Pieces that are no part of the outfit.
  bool isDirty = false;                   ///< The outfit has changed in this frame.

  /// Puts on the start list, or else a default outfit.
  void Assemble(const List<std::string>& assetIds);
  void AddItems(const List<std::string>& assetIds);
  void ToggleItems(const List<std::string>& assetIds) { AddItems(assetIds); }
  void ReplaceAllItems(const List<std::string>& assetIds);
  void CollectAsset(std::string_view assetId);
  void CollectAssetByName(std::string_view id);
  // The file's own kind decides which list an item joins.
  void AssignNewAnatomy(std::string_view assetId) { CollectAsset(assetId); }
  void AssignNewGarment(std::string_view assetId) { CollectAsset(assetId); }
  void AssignNewAccessory(std::string_view assetId) { CollectAsset(assetId); }

  void RemoveAnatomy() { RemoveItems(anatomy); }
  void RemoveGarments() { RemoveItems(garments); }
  void RemoveAccessories() { RemoveItems(accessories); }
  /// Does not count as a change of outfit.
  void RemoveAllItems();
  void RemoveSuits();
  void RemoveGarmentsOfType(List<zvWRAPSItem>& items, zvGarmentType type);

  /// Whether that garment or accessory is worn.
  bool HasItem(std::string_view assetId) const { return GetCurrentClothes().Contains(std::string(assetId)); }
  /// The asset ids of the garments, then of the accessories.
  List<std::string> GetCurrentClothes() const;
  /// The clothes, then the anatomy.
  List<std::string> GetCurrentCostume() const;

  /// Copies a template piece onto the control rig.
  template <class T>
  Ref<T> AddDynamicAsset(const Ref<T>& source) {
    return Adopt(CopyPiece(source)).template As<T>();
  }
  template <class T>
  void AddDynamicAssets(const List<Ref<T>>& sources) {
    for (const Ref<T>& source : sources) AddDynamicAsset(source);
  }
  /// Takes a piece from the world onto the control rig.
  Ref<zvWRAPSAsset> AddWorldDynamicAsset(Ref<zvWRAPSAsset> piece);
  /// Gives back to the world what has stuck in the body.
  void ReleaseDynamicItems();

  void AssignToRig(Ref<zvCharacterRig> rig);
  /// Hides and shows pieces by what the garments cover.
  void ResolveVisibility();
  void UpdateLODStatus(int level) override;
  void ProcessLateUpdate();

 private:
  /// Null for a kind that is not worn.
  List<zvWRAPSItem>* ItemsOfKind(zvWRAPSFileType kind);
  void AddToAssembler(const Ref<zvWRAPSFile>& file);
  /// Marks the items that must go. Answers whether the file is to be put on.
  static bool ResolveConflict(zvWRAPSFile& file, List<zvWRAPSItem>& items);
  void DropMarkedItems();
  zvWRAPSItem MakeItem(const Ref<zvWRAPSFile>& file);
  Ref<zvWRAPSAsset> GetExistingAsset(const zvWRAPSAsset& source, zvWRAPSFileType kind) const;
  Ref<zvWRAPSAsset> CopyPiece(const Ref<zvWRAPSAsset>& source);
  Ref<zvWRAPSAsset> Adopt(Ref<zvWRAPSAsset> piece);
  void RemoveItems(List<zvWRAPSItem>& items);
  void UpdateInternalOrgans();

  List<Ref<zvWRAPSAsset>> _internalOrgans;
};

}  // namespace game
