#include "game/environment/water/water_manager.h"

#include "game/environment/water/water_interface.h"

namespace game {

ZV_DESCRIBE(zvWaterManager, "zvEnvironment") {}

bool zvWaterManager::InWaterZone(const Vec3& position) { return static_cast<bool>(GetNearestWaterMass(position)); }

bool zvWaterManager::IsUnderWater(const Vec3& position) {
  return InWaterZone(position) && position.y < GetWaterLevelAtPosition(position);
}

float zvWaterManager::GetWaterLevelAtPosition(const Vec3& position) {
  constexpr float kNoWater = -2000;
  const auto water = FindInScenes<zvWaterInterface>();
  return water ? water->GetWaterHeightAtLocation(position) : kNoWater;
}

Ref<SceneObject> zvWaterManager::GetNearestWaterMass(const Vec3&) {
  const auto water = FindInScenes<zvWaterInterface>();
  return water ? water->Owner() : nullptr;
}

}  // namespace game
