/*
 * Fills the list of template paths once, at the start.
 */
#include "game/core/scenes/loaded_addressable_locations.h"

namespace game {

ZV_DESCRIBE(zvLoadedAddressableLocations, "") { ZV_FIELDS(_label); }

void zvLoadedAddressableLocations::Started() {
  LogInfo("run task .. ");
  for (const std::string& path : Content::Get().ListFiles("templates", ".json")) {
    // The added slash keeps a label of "frog" from also taking in "frogs/a.json".
    if (path.starts_with(_label + '/')) AssetLocations.Add(path);
  }
}

}  // namespace game
