#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/wraps/costumes/wraps_costume_library.h"

namespace game {

/// Finds the costumes of all catalogues by their asset ids, and by the ids that they had in older saves.
class zvUnlockableCostumeArchive : public zvDynamicSingleton<zvUnlockableCostumeArchive> {
  ZV_TYPE(zvUnlockableCostumeArchive, zvDynamicSingleton<zvUnlockableCostumeArchive>);

 public:
  List<zvCostumeLibraryEntry> libraryEntries;

  OrderedMap<std::string, std::string> AssetIdByLegacyAccessoryId;
  OrderedMap<std::string, std::string> AssetIdByLegacyOutfitId;
  OrderedMap<std::string, Ref<zvWRAPSCostumeFile>> filesByAssetId;
  List<std::string> unlockedLegacyOutFits;
  List<std::string> unlockedLegacyAccessories;

  /// Rebuilds the tables, which are empty until then.
  static void CheckArchive();
  static Ref<zvWRAPSCostumeFile> GetCostumeFileById(std::string_view assetId);
  static Ref<zvWRAPSCostumeEntry> GetCostumeEntryById(std::string_view assetId);

  // No unlock of an older save is honoured.
  static bool IsLegacyOutFitUnlocked(std::string_view /*legacyOutfit*/) { return false; }
  static bool IsLegacyAccessoryUnlocked(std::string_view /*legacyAccessory*/) { return false; }
  // Each reads the costume profile, once.
  void GatherLegacyOutfits();
  void GatherLegacyAccessories();

 private:
  void CreateReferences();
  void Register(const Ref<zvWRAPSCostumeFile>& file);
  void CheckReferencesAndUnlock();

  bool _checkLegacyOutFits = false;
  bool _checkLegacyAccessories = false;
};

}  // namespace game
