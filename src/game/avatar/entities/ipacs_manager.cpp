/*
 * Looks up characters by asset id across the catalogues of the one manager instance, and gathers
 * all their files. Without an instance, a lookup gives null and the gathered list is empty.
 */
#include "game/avatar/entities/ipacs_manager.h"

#include "game/avatar/entities/ipacs_avatar_profile.h"

namespace game {

ZV_DESCRIBE(zvIPACSLibraryFile, "zvIPACS") { ZV_FIELDS(profile); }
ZV_DESCRIBE(zvIPACSLibrary, "zvIPACS") {}
ZV_DESCRIBE(zvIPACSSet, "zvIPACS") { ZV_FIELDS(library); }
ZV_DESCRIBE(zvIPACSManager, "zvIPACS") { ZV_FIELDS(collectableSets); }
ZV_DESCRIBE(zvIPACSSpawnableItem, "zvIPACS") { ZV_FIELDS(currentTabIndex, requiredItems); }

Ref<zvIPACSLibraryFile> zvIPACSManager::GetFileByAssetId(std::string_view assetId) {
  const Ref<zvIPACSManager> manager = Instance();
  if (!manager) return nullptr;
  Ref<zvIPACSLibraryFile> answer;
  for (const zvIPACSSet& set : manager->collectableSets) {
    if (!set.library) continue;
    answer = set.library->GetFileById(assetId);
    // A catalogue may answer with a file of another id, so only an exact match ends the search
    // early.
    if (answer && answer->assetId == assetId) return answer;
  }
  return answer;
}

List<Ref<zvIPACSLibraryFile>> zvIPACSManager::GetAllIPACSFiles() {
  List<Ref<zvIPACSLibraryFile>> files;
  if (const Ref<zvIPACSManager> manager = Instance()) {
    for (const zvIPACSSet& set : manager->collectableSets) {
      if (set.library) files.AddAll(set.library->Files());
    }
  }
  return files;
}

Ref<zvIPACSLibraryFile> zvIPACSSpawnableItem::GetAvatarFile() const {
  for (const std::string& assetId : requiredItems) {
    // Such a substitute counts as found, so later ids are then not tried.
    if (const Ref<zvIPACSLibraryFile> file = zvIPACSManager::GetFileByAssetId(assetId)) return file;
  }
  return nullptr;
}

}  // namespace game
