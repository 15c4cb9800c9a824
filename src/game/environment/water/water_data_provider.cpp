/*
 * Answers for one point or many through the same virtual call, so a provider only has to fill a
 * list.
 */
#include "game/environment/water/water_data_provider.h"

#include "game/environment/water/water_manager.h"

namespace game {

ZV_DESCRIBE(WaterDataProvider, "") {}

float WaterDataProvider::GetWaterHeight(const Vec3& point) {
  // Both lists outlive the call: where a provider leaves the height alone, the answer is the
  // previous one, or 0 at first.
  _singlePoint[0] = point;
  GetWaterHeights(_singlePoint, _singleHeight);
  return _singleHeight[0];
}

ZV_DESCRIBE(zvNerroWaterDataProvider, "") { ZV_FIELDS(allowWaterFlow, allowWaterNormals); }

void zvNerroWaterDataProvider::GetWaterHeights(const List<Vec3>& points, List<float>& heights) {
  zvWaterManager::GetWaterHeights(points, heights);
}

ZV_DESCRIBE(zvFlatWaterDataProvider, "") {}

void zvFlatWaterDataProvider::GetWaterHeights(const List<Vec3>& points, List<float>& heights) {
  heights.Resize(points.Count());
  std::ranges::fill(heights, Owner()->Position().y);
}

}  // namespace game
