/*
 * Finds menu camera shots by id, first the manager and then the shot within it.
 */
#include "game/camera/view_location_manager.h"

namespace game {

ZV_DESCRIBE(zvViewLocation, "zvCamera") { ZV_FIELDS(id, viewLocation); }

ZV_DESCRIBE(zvViewLocationManager, "zvCamera") { ZV_FIELDS(id, viewLocations); }

Ref<zvViewLocationManager> zvViewLocationManager::GetManagerById(std::string_view managerId) {
  for (const Ref<zvViewLocationManager>& manager : FindAllInScenes<zvViewLocationManager>()) {
    // If two managers share an id, the first one found wins.
    if (manager->id == managerId) return manager;
  }
  return nullptr;
}

const zvViewLocation* zvViewLocationManager::GetViewLocationById(std::string_view locationId) const {
  for (const zvViewLocation& location : viewLocations) {
    // Points into the list itself, so it must not be kept across changes to the list.
    if (location.id == locationId) return &location;
  }
  return viewLocations.IsEmpty() ? nullptr : &viewLocations[0];
}

}  // namespace game
