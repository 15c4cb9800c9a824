/*
 * Offers the zone to zone management in each late frame after loading, until it is accepted.
 */
#include "game/environment/zones/water_zone.h"

#include "game/core/scenes/scene_loading.h"
#include "game/environment/zones/zone_management.h"

namespace game {

ZV_DESCRIBE(zvWaterZone, "zvEnvironment") { ZV_FIELDS(id); }

void zvWaterZone::LateFrame() {
  if (!isLoaded && !zvSceneLoading::IsLoading()) isLoaded = zvZoneManagement::AddWaterZone(this);
}

}  // namespace game
