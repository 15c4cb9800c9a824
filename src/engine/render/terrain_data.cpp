/*
 * Holds the grid of heights and layer weights, and answers for samples and for points between
 * them. Loading may fill both lists from pictures; the height map comes first, because its width
 * sets the resolution by which the layer maps are read and the counts checked. Point queries turn
 * a position into grid units with ToGrid and then blend or pick samples. Sample indices are
 * clamped to the grid, so a query at the far edge may ask for the next sample and gets the edge
 * again.
 */
#include "engine/render/terrain_data.h"

#include "engine/object/describe.h"
#include "engine/render/texture.h"

namespace engine {

ZV_DESCRIBE(TerrainLayer, "") { ZV_FIELDS(name, color); }

ZV_DESCRIBE(TerrainData, "") {
  describe.LoadedFrom("terrains");
  ZV_FIELDS(size, resolution, heights, layers, weights, _heightMap, _layerMaps);
}

void TerrainData::Loaded(Reader& reader) {
  if (_heightMap) ReadHeightMap();
  if (resolution < 2) {
    reader.Problem("a terrain needs at least two samples a side");
    resolution = 2;
  }
  if (!_layerMaps.IsEmpty()) ReadLayerMaps();
  const int samples = resolution * resolution;
  // A misfit is reported but does not stop the loading; the heights are brought to the right count
  // below.
  if (!heights.IsEmpty() && heights.Count() != samples) reader.Problem("the heights do not fit the resolution");
  if (!weights.IsEmpty() && weights.Count() != samples * layers.Count()) reader.Problem("the weights do not fit");
  heights.Resize(samples);
}

void TerrainData::ReadHeightMap() {
  const Bitmap& map = _heightMap->Pixels();
  resolution = map.width;
  heights.Clear();
  for (int z = 0; z < resolution; ++z) {
    // Green counts for 1/256 of red. In a grey picture both are the same v, and 257v / 257 gives v
    // back.
    for (int x = 0; x < resolution; ++x) heights.Add((map.Pixel(x, z).r * 256 + map.Pixel(x, z).g) / 257);
  }
}

void TerrainData::ReadLayerMaps() {
  constexpr int kLayersInAMap = 3;
  weights.Clear();
  for (int sample = 0; sample < resolution * resolution; ++sample) {
    // From 0 to 1 across the terrain, so a map need not match the resolution. With 5 samples a
    // side, sample 7 is column 2 of row 1, at (0.5, 0.25), which in a map of 9 by 9 is pixel (4,
    // 2).
    const Vec2 place = Vec2(sample % resolution, sample / resolution) / static_cast<float>(resolution - 1);
    for (int layer = 0; layer < layers.Count(); ++layer) {
      const int mapIndex = layer / kLayersInAMap;
      const Texture* map = _layerMaps.HasIndex(mapIndex) ? _layerMaps[mapIndex].Get() : nullptr;
      const glm::ivec2 pixel(map ? glm::round(place * (map->Size() - 1.0f)) : Vec2());
      // Layer 4 reads the green of the second map. A layer without a map still adds its 0, which
      // keeps the list at one entry per layer for each sample.
      weights.Add(map ? ToVec4(map->Pixels().Pixel(pixel.x, pixel.y))[layer % kLayersInAMap] : 0);
    }
  }
}

int TerrainData::SampleIndex(int x, int z) const {
  return Clamp(z, 0, resolution - 1) * resolution + Clamp(x, 0, resolution - 1);
}

Vec2 TerrainData::CellSize() const { return Vec2(size.x, size.z) / static_cast<float>(std::max(resolution - 1, 1)); }

Vec2 TerrainData::ToGrid(float x, float z) const {
  return glm::clamp(Vec2(x, z) / CellSize(), 0.0f, static_cast<float>(resolution - 1));
}

float TerrainData::SampleHeight(int x, int z) const {
  const int index = SampleIndex(x, z);
  return heights.HasIndex(index) ? heights[index] * size.y : 0;
}

Vec3 TerrainData::SampleNormal(int x, int z) const {
  const Vec2 rise(SampleHeight(x + 1, z) - SampleHeight(x - 1, z), SampleHeight(x, z + 1) - SampleHeight(x, z - 1));
  // The rise is taken from the sample before to the one after, hence over two cells.
  const Vec2 slope = rise / (CellSize() * 2.0f);
  return Normalized(Vec3(-slope.x, 1, -slope.y));
}

float TerrainData::SampleWeight(int x, int z, int layer) const {
  const int index = SampleIndex(x, z) * layers.Count() + layer;
  if (layers.HasIndex(layer) && weights.HasIndex(index)) return weights[index];
  // Without a stored weight the first layer covers everything.
  return layer == 0 ? 1 : 0;
}

float TerrainData::HeightAt(float x, float z) const {
  const Vec2 grid = ToGrid(x, z);
  const int column = FloorToInt(grid.x);
  const int row = FloorToInt(grid.y);
  const Vec2 within = grid - Vec2(column, row);
  const float low = SampleHeight(column, row);
  const float high = SampleHeight(column + 1, row + 1);
  const float side = within.x > within.y ? SampleHeight(column + 1, row) : SampleHeight(column, row + 1);
  // Walks from the lowest corner along the longer side, then across to the highest. At (0.75,
  // 0.25) with low 0, side 4 and high 6, this gives 4 * 0.75 + 2 * 0.25 = 3.5.
  return low + (side - low) * std::max(within.x, within.y) + (high - side) * std::min(within.x, within.y);
}

Vec3 TerrainData::NormalAt(float x, float z) const {
  const Vec2 grid = ToGrid(x, z);
  const int column = FloorToInt(grid.x);
  const int row = FloorToInt(grid.y);
  const Vec2 within = grid - Vec2(column, row);
  const auto alongRow = [&](int at) { return Lerp(SampleNormal(column, at), SampleNormal(column + 1, at), within.x); };
  // Blended from all four corners, unlike the height, so that shading does not break at the cell's
  // diagonal.
  return Normalized(Lerp(alongRow(row), alongRow(row + 1), within.y));
}

int TerrainData::LayerAt(float x, float z) const {
  const Vec2 grid = ToGrid(x, z);
  const auto weightOf = [&](int layer) { return SampleWeight(RoundToInt(grid.x), RoundToInt(grid.y), layer); };
  int strongest = 0;
  for (int layer = 1; layer < layers.Count(); ++layer) {
    // On a tie the earlier layer wins.
    if (weightOf(layer) > weightOf(strongest)) strongest = layer;
  }
  return strongest;
}

}  // namespace engine
