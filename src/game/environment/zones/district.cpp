/*
 * Joins districts and sectors into the zone tree once scenes have loaded. A district registers
 * itself and then gives its entrances to the bots; a sector gathers its areas, then searches for
 * its district by name until it turns up, so the two may arrive in either order. The `isLoaded`
 * flags keep this from running twice.
 */
#include "game/environment/zones/district.h"

#include "game/core/scenes/scene_loading.h"
#include "game/environment/zones/render_zone.h"
#include "game/environment/zones/zone_child.h"
#include "game/environment/zones/zone_management.h"
#include "game/npc/bots/location_provider.h"
#include "game/npc/bots/location_provider_manager.h"

namespace game {

ZV_DESCRIBE(zvDistrict, "zvEnvironment") { ZV_FIELDS(districtID, defaultLocationProvider, entrances, audioOnly); }

ZV_DESCRIBE(zvSector, "zvEnvironment") { ZV_FIELDS(targetDistrict, areaParents, assignedAreas); }

void zvDistrict::AddSector(const Ref<zvSector>& sector) { AddChildZone(sector); }

void zvDistrict::AddRenderZone(const Ref<zvRenderZone>& renderZone) {
  AddChildZone(renderZone);
  _renderZones.Add(renderZone);
}

void zvDistrict::SetDistrictEntrance() {
  // Works on a copy, so dropping empty entries leaves the scene's own list alone.
  List<Ref<zvLocationProvider>> ways = entrances;
  ways.RemoveWhere([](const Ref<zvLocationProvider>& way) { return !way; });
  if (ways.IsEmpty() && defaultLocationProvider) ways.Add(defaultLocationProvider);
  for (const Ref<zvLocationProvider>& way : ways)
    zvLocationProviderManager::AddDistrictEntranceLocationProvider(this, way);
}

void zvDistrict::LateFrame() {
  // The order matters: `AddDistrict` is called only after loading, and is tried again in the next
  // frame when it returns false.
  if (isLoaded || zvSceneLoading::IsLoading() || !zvZoneManagement::AddDistrict(this)) return;
  SetDistrictEntrance();
  isLoaded = true;
}

void zvSector::LateFrame() {
  if (isLoaded || zvSceneLoading::IsLoading()) return;
  CollectAreas();
  Start(FindDistrict());
  // Says only that the areas are gathered; `districtFound` tells when the search has ended.
  isLoaded = true;
}

void zvSector::CollectAreas() {
  for (const Ref<SceneObject>& parent : areaParents) {
    if (!parent) continue;
    for (const Ref<zvArea>& area : parent->GetAllInChildren<zvArea>()) AddChildZone(area);
    for (const Ref<zvZoneChild>& child : parent->GetAllInChildren<zvZoneChild>()) child->SetActiveZone(this);
  }
  for (const Ref<zvArea>& area : assignedAreas) AddChildZone(area);
}

Routine zvSector::FindDistrict() {
  while (!districtFound) {
    if (const auto district = zvZoneManagement::GetDistrictByName(targetDistrict)) {
      district->AddSector(this);
      districtFound = true;
    } else {
      co_await Seconds(1);
    }
  }
}

}  // namespace game
