#include "game/save/collectables/collectable_faps_disk.h"

#include "engine/render/renderer.h"
#include "game/save/saved_information.h"

namespace game {

ZV_DESCRIBE(zvCollectableFAPSDisk, "zvCollectables") { ZV_FIELDS(requiredItems, diskRenderer, HideOnUnlocked); }

bool zvCollectableFAPSDisk::IsLocked() const {
  if (requiredItems.IsEmpty()) return true;
  for (const std::string& id : requiredItems) {
    if (id.empty() || !zvSavedInformation::IsFAPSDiskUnlocked(id)) return true;
  }
  return false;
}

}  // namespace game
