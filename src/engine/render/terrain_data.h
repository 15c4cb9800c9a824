#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/object/list.h"
#include "engine/object/object.h"

namespace engine {

class Texture;

/// One kind of ground, such as grass or sand.
struct TerrainLayer {
  ZV_STRUCT(TerrainLayer);

  std::string name;
  Color color;
};

/// A square grid of heights with surface layers, from `terrains/`. It spans from its object's position to `size`.
///
/// Each cell is two triangles that meet on the line from its lowest corner to its highest. Points are relative to
/// the lowest corner, and clamped to the edges. After writing the fields, call `Changed`.
class TerrainData : public Asset {
  ZV_TYPE(TerrainData, Asset);

 public:
  Vec3 size{100, 10, 100};
  int resolution = 2;   ///< Samples along each side.
  List<float> heights;  ///< 0..1 of `size.y`, row after row along z.
  List<TerrainLayer> layers;
  List<float> weights;  ///< For each sample, one for each layer, adding up to 1. Empty for all of the first layer.

  void Changed() { ++_version; }
  uint32_t Version() const { return _version; }

  /// The distance between samples along x and z.
  Vec2 CellSize() const;
  /// In units.
  float SampleHeight(int x, int z) const;
  Vec3 SampleNormal(int x, int z) const;
  float SampleWeight(int x, int z, int layer) const;

  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;
  /// The layer with the most weight at the nearest sample.
  int LayerAt(float x, float z) const;

  void Loaded(Reader& reader) override;

 private:
  int SampleIndex(int x, int z) const;
  Vec2 ToGrid(float x, float z) const;
  void ReadHeightMap();
  void ReadLayerMaps();

  Ref<Texture> _heightMap;        ///< Fills `heights`: red, with green as a lower byte. Grey works too.
  List<Ref<Texture>> _layerMaps;  ///< Fill `weights`: red, green and blue of each are three layers.
  uint32_t _version = 1;
};

}  // namespace engine
