/*
 * Answers where there is air and which terrain layers are present, and announces changes of its
 * stored time of day. Init gathers the terrains that the layer query later walks, then sets the
 * time to noon.
 */
#include "game/environment/lighting/environment_manager.h"

#include "engine/render/terrain.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"

namespace game {

ZV_DESCRIBE(zvEnvironmentManager, "zvEnvironment") {}

bool zvEnvironmentManager::HasAirAtLocation(const Vec3& position) {
  if (!zvSceneNavigator::IsMoonWorld()) return true;
  const Ref<zvDistrict> district = zvZoneManagement::GetDistrictByWorldPosition(position);
  // On the moon, a place outside every district has no air.
  if (!district) return false;
  const bool hasAir = district->districtID == "moon_base";
  LogInfo("CHECKED FOR DISTRICT AND THE AIR IS :{}  {}", hasAir ? "True" : "False", district->districtID);
  return hasAir;
}

List<int> zvEnvironmentManager::GetTerrainDetails(const Vec3& position) {
  List<int> found;
  for (const Ref<Terrain>& terrain : Instance()->_terrains) {
    if (!terrain || !terrain->data) continue;
    for (int layer = 0; layer < terrain->data->layers.Count(); ++layer) {
      if (terrain->data->SampleWeight(RoundToInt(position.x), RoundToInt(position.y), layer) > 0)
        found.AddUnique(layer);
    }
  }
  return found;
}

void zvEnvironmentManager::SetTOD(float timeOfDay) {
  // The new value is stored before the event fires, so listeners that read TOD see it; setting an
  // equal value fires nothing.
  if (std::exchange(_TOD, timeOfDay) != timeOfDay) OnChangeTimeOfDay(timeOfDay);
}

void zvEnvironmentManager::Init() {
  _terrains = Terrain::All();
  // The stored time starts at -1, so this first call counts as a change.
  SetTOD(kNoon);
}

}  // namespace game
