/*
 * Keeps the registered waters in order and answers questions about a position through static calls
 * on the one instance. Questions about a single point take the first water whose zone holds it,
 * while the call for many points goes through all of them. The static calls for level, velocity
 * and object lead to virtual methods, so a derived manager can answer those in its own way.
 */
#include "game/environment/water/water_manager.h"

#include "game/core/singleton.h"
#include "game/environment/water/water_interface.h"

namespace game {

ZV_DESCRIBE(zvWaterManager, "zvEnvironment") { ZV_FIELDS(defaultWaterLevel); }

Ref<zvWaterManager> zvWaterManager::Instance() { return FindManager<zvWaterManager>({.create = "zvWaterManager"}); }

bool zvWaterManager::IsUnderWater(const Vec3& position) {
  // The zone test comes first because `kNoWater` is a height too: outside all water, a point at
  // -2500 lies below -2000.
  return InWaterZone(position) && position.y < GetWaterLevelAtPosition(position);
}

Ref<Material> zvWaterManager::GetWaterMaterial(const Vec3& position) {
  const auto water = Instance()->WaterAt(position);
  return water ? water->GetWaterMaterial() : nullptr;
}

void zvWaterManager::GetWaterHeights(const List<Vec3>& points, List<float>& heights) {
  // Grows a short list but leaves a longer one, so entries past the last point keep their old
  // values.
  if (heights.Count() < points.Count()) heights.Resize(points.Count());
  for (const Ref<zvWaterInterface>& water : Instance()->_interfaces) {
    for (int index = 0; water && index < points.Count(); ++index) {
      // Where waters at 10 and 12 overlap, registered in that order, the point ends at 12, while
      // `WaterAt` would pick the first.
      if (water->IsInZone(points[index])) heights[index] = water->GetWaterHeightAtLocation(points[index]);
    }
  }
}

Ref<SceneObject> zvWaterManager::_GetNearestWaterMass(const Vec3& position) {
  const auto water = WaterAt(position);
  return water ? water->Owner() : nullptr;
}

float zvWaterManager::_GetWaterLevelAtPosition(const Vec3& position) {
  const auto water = WaterAt(position);
  return water ? water->GetWaterHeightAtLocation(position) : kNoWater;
}

Vec3 zvWaterManager::_GetWaterVelocity(const Vec3& position) {
  const auto water = WaterAt(position);
  return water ? Vec3(water->GetWaterForcesAtLocation(position.x, position.z), 0) : kZero;
}

Ref<zvWaterInterface> zvWaterManager::WaterAt(const Vec3& position) const {
  for (const Ref<zvWaterInterface>& water : _interfaces) {
    if (water && water->IsInZone(position)) return water;
  }
  return nullptr;
}

}  // namespace game
