#pragma once

#include <deque>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain_data.h"

namespace engine {

/// Draws a height field from its object's position, coarser with distance. It is neither turned nor scaled.
class Terrain : public Renderer {
  ZV_TYPE(Terrain, Renderer);

 public:
  Terrain() { castShadows = false; }

  /// The enabled ones, the oldest first.
  static List<Ref<Terrain>> All();

  Ref<TerrainData> data;
  float pixelError = 15;  ///< How far the picture may stray from the heights; more is cheaper.

  // For points of the world. Without data the ground is level, and of the first layer.

  /// The y of the ground below or above the point.
  float HeightAt(const Vec3& point) const;
  Vec3 NormalAt(const Vec3& point) const;
  int LayerAt(const Vec3& point) const;

  Bounds WorldBounds() const override;
  void Collect(const DrawView& view, DrawItems& items) override;

 private:
  static constexpr int kDetailLevels = 4;

  /// A square of cells. Each level has every second sample of the one before, and is built when first seen.
  struct Patch {
    glm::ivec2 first;
    glm::ivec2 last;
    Bounds bounds;
    std::array<float, kDetailLevels> errors{};  ///< How far each level strays from the heights.
    std::array<Mesh, kDetailLevels> meshes;
  };

  void CutIntoPatches();
  void Measure(Patch& patch) const;
  void Build(Patch& patch, int level) const;

  std::deque<Patch> _patches;
  std::pair<Ref<TerrainData>, uint32_t> _cutFrom;
};

}  // namespace engine
