/*
 * Builds a collision surface from a square grid of terrain heights, using its own data or else the
 * terrain's.
 */
#include "engine/physics/terrain_collider.h"

#include "engine/object/describe.h"
#include "engine/physics/simulation/shape.h"
#include "engine/render/terrain.h"
#include "engine/render/terrain_data.h"

namespace engine {

ZV_DESCRIBE(TerrainCollider, "") { ZV_FIELDS(_data); }

Ref<TerrainData> TerrainCollider::Data() const {
  if (_data) return _data;
  const Ref<Terrain> terrain = Get<Terrain>();
  return terrain ? terrain->data : nullptr;
}

void TerrainCollider::SetData(const Ref<TerrainData>& data) {
  _data = data;
  Reshape();
}

std::shared_ptr<const Shape> TerrainCollider::MakeShape(const Vec3& /*scale*/, bool needsVolume) const {
  const Ref<TerrainData> data = Data();
  // Fewer than two samples a side make no cell, and a surface cannot serve where volume is needed.
  if (!data || data->resolution < 2 || needsVolume) return nullptr;
  std::vector<float> heights;
  // Rows along x: sample (x, z) lands at index z * resolution + x.
  for (int z = 0; z < data->resolution; ++z) {
    for (int x = 0; x < data->resolution; ++x) heights.push_back(data->SampleHeight(x, z));
  }
  return MakeTerrainShape(std::move(heights), data->resolution, data->CellSize());
}

}  // namespace engine
