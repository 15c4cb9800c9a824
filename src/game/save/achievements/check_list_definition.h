#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

class zvWRAPSCostumeEntry;

ZV_ENUM(zvCheckListItemType, ANY, Local, Persistent);

/// One thing to tick off, known by its `id`.
class zvCheckListItemFile : public zvLibraryFile {
  ZV_TYPE(zvCheckListItemFile, zvLibraryFile);

 public:
  zvCheckListItemType itemType = zvCheckListItemType::Local;  ///< Only a `Persistent` tick is saved.
  std::string materialRef;                                    ///< The property of the board's material that shows it.

  bool complete();
  void SetComplete(bool complete);

 private:
  bool IsPersistent() const { return itemType == zvCheckListItemType::Persistent; }
  std::string UnlockId() const { return "check_" + assetId; }

  bool _complete = false;
};

/// A costume earned by ticking off enough items.
struct zvUnlockableCheckListCostumeItem {
  ZV_STRUCT(zvUnlockableCheckListCostumeItem);

  std::string name;
  Ref<zvWRAPSCostumeEntry> costumeItem;
  int requiredChecklistItems = 0;
  bool useAlert = true;
};

/// A list of things to tick off, with its rewards and its board.
class zvCheckListDefinition : public zvLibrary<zvCheckListItemFile> {
  ZV_TYPE(zvCheckListDefinition, zvLibrary<zvCheckListItemFile>);

 public:
  std::string checklistName;
  Ref<Material> checklistMaterial;  ///< May be empty.
  List<zvUnlockableCheckListCostumeItem> unlockableCostumeItems;

  /// How many items are ticked.
  int completed() const;
  /// Quietly unlocks the rewards that the saved ticks have earned.
  void InitSavedData();
  /// Redraws the board, and unlocks and announces the rewards that are due.
  void UpdateMaterialStatus();
  void DisplayAlert(const zvUnlockableCheckListCostumeItem& reward);

 private:
  /// Answers those that were still locked.
  List<zvUnlockableCheckListCostumeItem> UnlockEarnedRewards();
};

}  // namespace game
