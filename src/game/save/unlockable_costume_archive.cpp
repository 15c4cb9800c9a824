/*
 * Builds lookup tables from the costume libraries and uses them to carry legacy ids over to asset
 * ids. CheckArchive refills the tables first and then walks the two legacy tables, passing each
 * accepted costume to zvSavedInformation. The lookups by asset id read the same tables, so they
 * find nothing until CheckArchive has run. Separately, the two gathering methods collect legacy
 * ids from the player profiles.
 */
#include "game/save/unlockable_costume_archive.h"

#include "game/save/profiles/save_data_manager.h"
#include "game/save/saved_information.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

namespace {

List<std::string> LegacyIdsOfAllPlayers(std::string_view listId) {
  constexpr int kLastPlayer = 4;
  List<std::string> ids;
  // The upper bound is included, so users 0 to 4 are read, five in all. An id held by several of
  // them is listed once.
  for (int user = 0; user <= kLastPlayer; ++user) {
    const Value list = zvSaveDataManager::GetArrayList(zvSaveDataManager::COSTUME, listId, user);
    for (const Value& id : list.Items()) ids.AddUnique(id.ToText());
  }
  return ids;
}

}  // namespace

ZV_DESCRIBE(zvUnlockableCostumeArchive, "zvData") { ZV_FIELDS(libraryEntries); }

void zvUnlockableCostumeArchive::CheckArchive() {
  LogInfo("Legacy Pinged");
  Instance()->CreateReferences();
  LogInfo("Check References ..A");
  Instance()->CheckReferencesAndUnlock();
}

Ref<zvWRAPSCostumeFile> zvUnlockableCostumeArchive::GetCostumeFileById(std::string_view assetId) {
  return Instance()->filesByAssetId.Get(assetId);
}

Ref<zvWRAPSCostumeEntry> zvUnlockableCostumeArchive::GetCostumeEntryById(std::string_view assetId) {
  const auto file = GetCostumeFileById(assetId);
  return file ? file->costume : nullptr;
}

void zvUnlockableCostumeArchive::GatherLegacyOutfits() {
  // The exchange sets the flag and returns its old value, so the first call reads the profiles and
  // later calls do nothing, even if the first found no ids.
  if (!std::exchange(_checkLegacyOutFits, true)) unlockedLegacyOutFits = LegacyIdsOfAllPlayers("outfits");
}

void zvUnlockableCostumeArchive::GatherLegacyAccessories() {
  if (std::exchange(_checkLegacyAccessories, true)) return;
  unlockedLegacyAccessories = LegacyIdsOfAllPlayers("accessories");
  for (const std::string& id : unlockedLegacyAccessories) LogInfo("saved accessories {}", id);
}

void zvUnlockableCostumeArchive::CreateReferences() {
  // TryAdd does not replace entries, so without clearing, a rebuild would keep stale files.
  AssetIdByLegacyAccessoryId.Clear();
  AssetIdByLegacyOutfitId.Clear();
  filesByAssetId.Clear();
  for (const zvCostumeLibraryEntry& entry : libraryEntries) {
    if (!entry.library) continue;
    for (const Ref<zvWRAPSCostumeFile>& file : entry.library->Files()) Register(file);
  }
}

void zvUnlockableCostumeArchive::Register(const Ref<zvWRAPSCostumeFile>& file) {
  if (!file->costume) return;
  // When two files share an asset id, the one registered first stays, so the order of
  // libraryEntries decides.
  filesByAssetId.TryAdd(file->assetId, file);
  if (const auto accessory = file->costume.As<zvWRAPSLegacyAccessory>()) {
    LogInfo("accc :{}  -  {}", accessory->legacyId, accessory->assetId);
    AssetIdByLegacyAccessoryId.TryAdd(accessory->legacyId, accessory->assetId);
  } else if (const auto outfit = file->costume.As<zvWRAPSLegacyCostume>()) {
    AssetIdByLegacyOutfitId.TryAdd(outfit->legacyId, outfit->assetId);
  }
}

void zvUnlockableCostumeArchive::CheckReferencesAndUnlock() {
  LogInfo("Check References ..");
  for (const auto& [legacyId, assetId] : AssetIdByLegacyOutfitId) {
    // Each newly added id is saved and announced on its own; one that is already unlocked is
    // skipped there.
    if (IsLegacyOutFitUnlocked(legacyId)) zvSavedInformation::UnlockCostumeItemById(assetId);
  }
  for (const auto& [legacyId, assetId] : AssetIdByLegacyAccessoryId) {
    if (IsLegacyAccessoryUnlocked(legacyId)) zvSavedInformation::UnlockCostumeItemById(assetId);
  }
}

}  // namespace game
