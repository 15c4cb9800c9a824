#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

struct zvUnlockedItemsData;

/// The items, costumes and catalogue disks that the player has unlocked for good. Each unlock is saved at once.
class zvSavedInformation : public zvDynamicSingleton<zvSavedInformation> {
  ZV_TYPE(zvSavedInformation, zvDynamicSingleton<zvSavedInformation>);

 public:
  Event<> OnUpdateUnlockedItems;
  Event<> OnUpdateUnlockedCostumeItems;
  Event<> OnUpdateUnlockedFAPSItems;

  List<std::string> unlockedItems;
  List<std::string> unlockedFAPSIdentities;
  List<std::string> unlockedCostumeItems;
  bool enablePreferences = true;  ///< Merge in the unlocks from before there were record files.
  bool enabledFileSaving = false;
  bool enabledCloud = true;

  static Ref<zvSavedInformation> GetInstance() { return Instance(); }

  static bool IsItemUnlocked(const std::string& id) { return Instance()->unlockedItems.Contains(id); }
  static bool IsFAPSDiskUnlocked(const std::string& id) { return Instance()->unlockedFAPSIdentities.Contains(id); }
  static bool IsCostumeItemUnlocked(const std::string& id) { return Instance()->unlockedCostumeItems.Contains(id); }
  static List<std::string> GetUnlockedCostumeItems() { return Instance()->unlockedCostumeItems; }

  static void UnlockItemById(const std::string& id);
  static void UnlockFAPSDiskById(const std::string& id);
  static void UnlockCostumeItemById(const std::string& id);
  /// Neither saves nor tells anyone: follow a batch of these with `SaveChangedCostumeItems`.
  static void UnlockCostumeItemByIdSoft(const std::string& id) { Instance()->unlockedCostumeItems.AddUnique(id); }
  static void SaveChangedCostumeItems();

  /// A write that fails is tried again later.
  void SaveData();
  void LoadInfomation();
  zvUnlockedItemsData GetUnlockedData() const;
  /// Takes over the other's unlocks.
  void AmendAndSave(const Ref<zvSavedInformation>& other);

 protected:
  void Init() override;
  void SceneUnloading() override { RetrySave(); }
  void Quitting() override;

 private:
  void Adopt(const zvUnlockedItemsData& data);
  void RetrySave();

  bool _hasSaveFailed = false;
};

}  // namespace game
