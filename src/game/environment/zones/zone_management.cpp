/*
 * Keeps three tables of named zones and, once loading is over, has the zones validate themselves
 * every frame against the objects of the active cameras. Zones enter through the Add calls, which
 * key them by their own id, and are found again by name or, for districts, by position. The static
 * calls reach the tables through the one instance.
 */
#include "game/environment/zones/zone_management.h"

#include "game/core/scenes/scene_loading.h"
#include "game/environment/viewpoints.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/render_zone.h"
#include "game/environment/zones/water_zone.h"

namespace game {

ZV_DESCRIBE(zvZoneManagement, "zvEnvironment") {}

namespace {

template <class Zone>
using Table = OrderedMap<std::string, Ref<Zone>>;

template <class Zone>
Ref<Zone> FindZone(const Table<Zone>& table, std::string_view name, std::string_view kind) {
  // A zone really registered as "default" wins over the fallback, and an empty table gives null.
  if (name != "default") return table.Get(name);
  LogInfo("zvZoneManagement :: WARNING  requested default {} name", kind);
  return table.Get(name, table.IsEmpty() ? nullptr : table.begin()->second);
}

template <class Zone>
void Register(Table<Zone>& table, const std::string& name, const Ref<Zone>& zone) {
  if (!table.TryAdd(name, zone)) LogInfo("zvZoneManagement WARNING :: zvDistrict tried to add duplicate name {}", name);
}

template <class Zone>
void ValidateAll(const Table<Zone>& table, const List<Ref<SceneObject>>& activators) {
  for (const Ref<Zone>& zone : table.Values()) {
    if (zone) zone->Validate(activators);
  }
}

}  // namespace

Ref<zvDistrict> zvZoneManagement::GetDistrictByWorldPosition(const Vec3& position) {
  Ref<zvDistrict> best;
  for (const auto& [name, district] : Instance()->_districtsByName) {
    if (!district || !district->IsValid(position) || district->audioOnly) continue;
    // Only a strictly higher priority replaces the best, so priorities 1, 3 and 3 give the second
    // district.
    if (!best || district->priority > best->priority) best = district;
  }
  return best;
}

Ref<zvDistrict> zvZoneManagement::GetDistrictByName(std::string_view name) {
  return FindZone(Instance()->_districtsByName, name, "district");
}

Ref<zvRenderZone> zvZoneManagement::GetRenderZoneByName(std::string_view name) {
  return FindZone(Instance()->_renderZonesByName, name, "render");
}

Ref<zvWaterZone> zvZoneManagement::GetWaterZoneByName(std::string_view name) {
  return FindZone(Instance()->_waterZonesByName, name, "waterZone");
}

bool zvZoneManagement::AddDistrict(const Ref<zvDistrict>& district) {
  // A null or a duplicate is not stored, yet the answer is the same, so callers can't learn from
  // it whether the district went in.
  if (district) Register(Instance()->_districtsByName, district->districtID, district);
  return IsReady();
}

bool zvZoneManagement::AddWaterZone(const Ref<zvWaterZone>& waterZone) {
  if (!waterZone) return IsReady();
  Table<zvWaterZone>& table = Instance()->_waterZonesByName;
  LogInfo("water zone :{} waterzones by name {}", waterZone->Label(), table.Count());
  Register(table, waterZone->id, waterZone);
  return IsReady();
}

bool zvZoneManagement::AddRenderZone(const Ref<zvRenderZone>& renderZone) {
  if (renderZone) Register(Instance()->_renderZonesByName, renderZone->id, renderZone);
  return IsReady();
}

void zvZoneManagement::Frame() {
  if (!isLoaded) return;
  // Taken once, so all three tables are tested against the same activators.
  const List<Ref<SceneObject>> activators = ActiveCameraActivators();
  ValidateAll(_districtsByName, activators);
  ValidateAll(_waterZonesByName, activators);
  ValidateAll(_renderZonesByName, activators);
}

// Stays true once set here, so a later load does not pause validation.
void zvZoneManagement::LateFrame() { isLoaded = isLoaded || !zvSceneLoading::IsLoading(); }

}  // namespace game
