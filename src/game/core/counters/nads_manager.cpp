/*
 * Builds an index of counters from the catalogues, then moves their values between memory and the
 * saved world. Counters call in here themselves: reading or setting one asks for it to be filled,
 * and setting one that is not local saves it. One flag for each catalogued id keeps the filling to
 * a single pass.
 */
#include "game/core/counters/nads_manager.h"

#include "engine/render/sprite.h"
#include "game/core/counters/nads_object.h"
#include "game/save/saved_world.h"

namespace game {

ZV_DESCRIBE(zvNADSFile, "zvNADS") { ZV_FIELDS(fileType, icon, nadsObject); }
ZV_DESCRIBE(zvNADSLibrary, "zvNADS") { ZV_FIELDS(defaultNADSType); }
ZV_DESCRIBE(zvNADSLibraryEntry, "zvNADS") { ZV_FIELDS(label, library); }
ZV_DESCRIBE(zvNADSManager, "zvNADS") { ZV_FIELDS(nadsLibraryEntries); }

void zvNADSManager::SaveNADSObject(const Ref<zvNADSObject>& counter) {
  if (!zvSavedWorld::IsFound()) return;
  zvSavedWorld::SaveNADSValue(counter->id, counter->worldValue, "");
  for (const auto& [avatarId, value] : counter->GetAvatarValues())
    zvSavedWorld::SaveNADSValue(counter->id, value, avatarId);
}

void zvNADSManager::RequestPopulateNADSObject(const Ref<zvNADSObject>& counter) {
  const auto manager = Instance();
  // Null when there is no manager or the id is not catalogued; such a counter keeps the values it
  // has in memory.
  bool* populated = manager ? manager->_populatedById.Find(counter->id) : nullptr;
  // Marked first, because each `SetValue` below asks again.
  if (!populated || std::exchange(*populated, true) || !zvSavedWorld::IsFound()) return;

  // Written directly, so that loading the world's value neither saves nor announces it. The
  // current value is passed along to the lookup.
  counter->worldValue = zvSavedWorld::GetNADSValue(counter->id, counter->worldValue, "");
  // Avatar values do go through the setter, so subscribers hear of each one.
  for (const auto& [avatarId, value] : zvSavedWorld::AvatarNADS(counter->id)) counter->SetValue(value, avatarId);
}

Ref<zvNADSFile> zvNADSManager::GetFileByAssetId(std::string_view assetId) {
  const auto manager = Instance();
  return manager ? manager->_fileByAssetId.Find(assetId) : nullptr;
}

void zvNADSManager::GenerateFileByAssetList() {
  LogInfo("attempt to instantiate the instance");
  for (const zvNADSLibraryEntry& entry : nadsLibraryEntries) {
    if (!entry.library) continue;
    for (const Ref<zvNADSFile>& file : entry.library->Files()) {
      // A repeated asset id stops here, so its counter is not reset by the second entry.
      if (!file->nadsObject || !_fileByAssetId.Add(file)) continue;
      // The counter may still hold values from an earlier scene. They are cleared before the flag
      // below allows a new filling.
      file->nadsObject->Reset();
      _populatedById.Set(file->assetId, false);
    }
  }
}

}  // namespace game
