#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvWRAPSDefinition;

/// The distinct asset ids of a group of definitions, sorted by what they are.
struct zvWRAPSCollectionCache {
  OrderedMap<zvAnatomyType, List<std::string>> anatomy;
  OrderedMap<zvGarmentType, List<std::string>> garments;
  OrderedMap<zvAccessoryType, List<std::string>> accessories;
};

/// Draws the parts of random outfits from named groups of definitions.
class zvWRAPSDefinitionManager : public zvDynamicSingleton<zvWRAPSDefinitionManager> {
  ZV_TYPE(zvWRAPSDefinitionManager, zvDynamicSingleton<zvWRAPSDefinitionManager>);

 public:
  static bool CacheExists(std::string_view collection) { return Instance()->_cache.Contains(collection); }
  /// An id that is unknown, or listed under the wrong kind, is passed over.
  static void AddToCollectionCache(std::string_view collection, const Ref<zvWRAPSDefinition>& definition,
                                   zvCreatureType type);

  // Empty when there is nothing to draw from.
  static std::string GetRandomAnatomy(zvAnatomyType type, std::string_view collection);
  static std::string GetRandomGarment(zvGarmentType type, std::string_view collection);
  static std::string GetRandomAccessory(zvAccessoryType type, std::string_view collection);
  static std::string GetRandomEntry(const List<std::string>& assetIds);

 private:
  OrderedMap<std::string, zvWRAPSCollectionCache> _cache;
};

}  // namespace game
