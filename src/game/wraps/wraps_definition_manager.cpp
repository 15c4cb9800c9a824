/*
 * Sorts the ids of outfit definitions by the type on each file's identity, then draws random ids
 * from the result. Everything sits in the singleton's `_cache`, so a collection must be added
 * before a draw can find anything. Definitions added under one name pool their ids.
 */
#include "game/wraps/wraps_definition_manager.h"

#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_identity.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSDefinitionManager, "zvWRAPS") {}

void zvWRAPSDefinitionManager::AddToCollectionCache(std::string_view collection,
                                                    const Ref<zvWRAPSDefinition>& definition, zvCreatureType type) {
  // Serves all three kinds: the member pointer names the identity field whose value becomes the
  // key in `sorted`.
  const auto sort = [type]<class Identity, class Kind>(const List<std::string>& ids, zvWRAPSFileType fileType,
                                                       Kind Identity::*kind,
                                                       OrderedMap<Kind, List<std::string>>& sorted) {
    for (const std::string& id : ids) {
      const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByAssetId(type, id);
      if (!file || file->fileType != fileType) continue;
      // A missing identity, or one of another class, leaves the id out. `AddUnique` keeps an id
      // shared by several definitions from being drawn more often.
      if (const auto identity = file->libraryIdentity().template As<Identity>())
        sorted[(*identity).*kind].AddUnique(id);
    }
  };
  // The entry is created here, so `CacheExists` holds even if no id passes the checks.
  zvWRAPSCollectionCache& cache = Instance()->_cache[collection];
  sort(definition->anatomy, zvWRAPSFileType::Anatomy, &zvAnatomyIdentity::anatomyType, cache.anatomy);
  sort(definition->garments, zvWRAPSFileType::Garment, &zvGarmentIdentity::garmentType, cache.garments);
  sort(definition->accessories, zvWRAPSFileType::Accessory, &zvAccessoryIdentity::accessoryType, cache.accessories);
}

std::string zvWRAPSDefinitionManager::GetRandomAnatomy(zvAnatomyType type, std::string_view collection) {
  return GetRandomEntry(Instance()->_cache.Get(collection).anatomy.Get(type));
}

std::string zvWRAPSDefinitionManager::GetRandomGarment(zvGarmentType type, std::string_view collection) {
  return GetRandomEntry(Instance()->_cache.Get(collection).garments.Get(type));
}

std::string zvWRAPSDefinitionManager::GetRandomAccessory(zvAccessoryType type, std::string_view collection) {
  return GetRandomEntry(Instance()->_cache.Get(collection).accessories.Get(type));
}

std::string zvWRAPSDefinitionManager::GetRandomEntry(const List<std::string>& assetIds) {
  // Three ids need an index of 0, 1 or 2, so this relies on `RandomRange` excluding its upper
  // bound.
  return assetIds.IsEmpty() ? "" : assetIds[RandomRange(0, assetIds.Count())];
}

}  // namespace game
