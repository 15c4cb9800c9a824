/*
 * Keeps three lists of unlocked ids in memory and copies them as a whole to the record file, the
 * cloud or both, as the flags allow. Init fills the lists from the stores. An unlock adds its id,
 * saves, and only then raises its event, so listeners see the new list. When a store refuses the
 * write, _hasSaveFailed stays set, and a delayed call, a scene change or quitting tries again.
 */
#include "game/save/saved_information.h"

#include "game/save/records/file_records.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvSavedInformation, "zvData") {
  ZV_FIELDS(enablePreferences, enabledFileSaving, enabledCloud);
  ZV_OPERATIONS(UnlockItemById, UnlockFAPSDiskById, UnlockCostumeItemById, RetrySave);
}

void zvSavedInformation::Init() {
  LogInfo("INIT saving ITEMS process");
  LoadInfomation();
}

void zvSavedInformation::Quitting() {
  Base::Quitting();
  RetrySave();
}

void zvSavedInformation::UnlockItemById(const std::string& id) {
  const auto self = Instance();
  // AddUnique answers false for an id that is already in the list, so a repeated unlock costs no
  // write and raises no event.
  if (!self->unlockedItems.AddUnique(id)) return LogError("request to unlock already unlocked item   :{}", id);
  LogError("unlocking item :{}", id);
  self->SaveData();
  self->OnUpdateUnlockedItems();
}

void zvSavedInformation::UnlockFAPSDiskById(const std::string& id) {
  const auto self = Instance();
  if (!self->unlockedFAPSIdentities.AddUnique(id)) return;
  self->SaveData();
  self->OnUpdateUnlockedFAPSItems();
}

void zvSavedInformation::UnlockCostumeItemById(const std::string& id) {
  const auto self = Instance();
  if (!self->unlockedCostumeItems.AddUnique(id)) return;
  self->SaveData();
  self->OnUpdateUnlockedCostumeItems();
}

void zvSavedInformation::SaveChangedCostumeItems() {
  Instance()->SaveData();
  Instance()->OnUpdateUnlockedItems();
}

void zvSavedInformation::SaveData() {
  constexpr float kRetrySeconds = 10;
  _hasSaveFailed =
      enabledFileSaving && !zvSaveSystem::SaveItemsToFile(unlockedItems, unlockedFAPSIdentities, unlockedCostumeItems);
  // The |= runs the cloud write even when the file write has just failed. A store that is switched
  // off counts as a success, and a retry writes both stores again.
  _hasSaveFailed |= enabledCloud && !zvSaveSystem::SaveToCloud(GetUnlockedData());
  // Cancelling first keeps a single retry pending, however many saves fail within the ten seconds.
  CancelCalls("RetrySave");
  if (_hasSaveFailed) CallLater("RetrySave", kRetrySeconds);
}

void zvSavedInformation::RetrySave() {
  if (_hasSaveFailed) SaveData();
}

void zvSavedInformation::LoadInfomation() {
  zvUnlockedItemsData result;
  zvUnlockedItemsData legacy;
  if (enablePreferences) {
    legacy = zvSaveSystem::LoadItemsFromPreferences();
    LogInfo("loaded data from prefs:: {}", legacy.DebugString());
  }
  if (enabledCloud) {
    result = zvSaveSystem::LoadFromCloud();
    LogInfo("loaded data from cloud:: {}", result.DebugString());
    result.AddData(legacy);
  }
  if (enabledFileSaving) {
    const zvUnlockedItemsData local = zvSaveSystem::LoadItemsFromFile();
    LogInfo("local data from File :: {}", local.DebugString());
    // The file's record stands in for a result that is not set; otherwise its ids are added to
    // what the cloud gave.
    if (!result.isSet) {
      result = local;
      LogInfo("loaded data from File :: {}", result.DebugString());
    }
    result.AddData(local);
  }
  if (!result.isSet) LogInfo("Failed to load anything from cloud or file");
  Adopt(result.isSet ? result : zvUnlockedItemsData());
}

zvUnlockedItemsData zvSavedInformation::GetUnlockedData() const {
  return {unlockedItems, unlockedFAPSIdentities, unlockedCostumeItems};
}

void zvSavedInformation::AmendAndSave(const Ref<zvSavedInformation>& other) {
  zvUnlockedItemsData merged = GetUnlockedData();
  // No event is raised for ids that arrive this way.
  if (!merged.AddData(other->GetUnlockedData())) return;
  Adopt(merged);
  SaveData();
}

// Replaces the lists rather than adding to them, so callers merge beforehand whatever has to
// survive.
void zvSavedInformation::Adopt(const zvUnlockedItemsData& data) {
  unlockedItems = data.GetToys();
  unlockedFAPSIdentities = data.GetDisks();
  unlockedCostumeItems = data.GetCostumeItems();
}

}  // namespace game
