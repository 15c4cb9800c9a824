/*
 * Draws the height field as square patches, each in one of several levels of detail. Collect cuts
 * the patches anew when the data or its version changes, which also measures how far each level
 * strays from the heights. For each patch in view it then picks the coarsest level reached before
 * the error grows too large for the distance, and builds that level's mesh if it is still empty.
 * Patches and their bounds are relative to the object's position, so moving the terrain rebuilds
 * nothing.
 */
#include "engine/render/terrain.h"

#include "engine/object/describe.h"
#include "engine/object/world.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace engine {

ZV_DESCRIBE(Terrain, "") { ZV_FIELDS(data, pixelError); }

namespace {

constexpr int kPatchCells = 32;
/// The angle, in radians, for which one unit of `pixelError` stands.
constexpr float kErrorAngle = 0.0003f;

Vec3 SamplePosition(const TerrainData& data, glm::ivec2 sample) {
  const Vec2 level = Vec2(sample) * data.CellSize();
  return {level.x, data.SampleHeight(sample.x, sample.y), level.y};
}

Vec4 SampleColor(const TerrainData& data, glm::ivec2 sample) {
  // Layer colours are summed by weight, so the sum starts from clear; without layers the ground is
  // white.
  Color color = data.layers.IsEmpty() ? kWhite : kClear;
  for (int layer = 0; layer < data.layers.Count(); ++layer) {
    color = color + data.layers[layer].color * data.SampleWeight(sample.x, sample.y, layer);
  }
  return ToLinear(WithAlpha(color, 1));
}

}  // namespace

List<Ref<Terrain>> Terrain::All() {
  List<Ref<Terrain>> all = FindAllInScenes<Terrain>();
  all.RemoveWhere([](const Ref<Terrain>& terrain) { return !terrain->IsLive(); });
  return all;
}

float Terrain::HeightAt(const Vec3& point) const {
  const Vec3 origin = Owner()->Position();
  return origin.y + (data ? data->HeightAt(point.x - origin.x, point.z - origin.z) : 0);
}

Vec3 Terrain::NormalAt(const Vec3& point) const {
  const Vec3 local = point - Owner()->Position();
  return data ? data->NormalAt(local.x, local.z) : kUp;
}

int Terrain::LayerAt(const Vec3& point) const {
  const Vec3 local = point - Owner()->Position();
  return data ? data->LayerAt(local.x, local.z) : 0;
}

Bounds Terrain::WorldBounds() const {
  return Bounds::FromMinMax(Owner()->Position(), Owner()->Position() + (data ? data->size : kZero));
}

void Terrain::Collect(const DrawView& view, DrawItems& items) {
  if (!data) return;
  // Edits of the data show only once its version rises. Cutting throws away all built meshes.
  if (_cutFrom != std::pair(data, data->Version())) CutIntoPatches();
  const Mat4 matrix = ComposeMatrix(Owner()->Position(), kIdentity, kOne);
  // With the object's matrix multiplied in, the planes can be tested against the patches' local
  // bounds.
  const Frustum frustum(view.viewProjection * matrix);
  const Vec3 eye = view.position - Owner()->Position();
  const float errorAngle = pixelError * kErrorAngle / Quality::Current().terrainDetail;
  for (Patch& patch : _patches) {
    if (!frustum.Touches(patch.bounds)) continue;
    // With a pixel error of 15 and a detail of 1, the angle is 0.0045, so 100 units away a level
    // may stray by 0.45. From inside the bounds the distance is 0 and the finest level stays.
    const float allowed = Distance(eye, patch.bounds.ClosestPoint(eye)) * errorAngle;
    int level = 0;
    while (level + 1 < kDetailLevels && patch.errors[level + 1] < allowed) ++level;
    if (patch.meshes[level].indices.IsEmpty()) Build(patch, level);
    items.push_back({.mesh = &patch.meshes[level], .material = MaterialToDraw(), .matrix = matrix});
  }
}

void Terrain::CutIntoPatches() {
  _cutFrom = {data, data->Version()};
  _patches.clear();
  const int cells = data->resolution - 1;
  for (int z = 0; z < cells; z += kPatchCells) {
    for (int x = 0; x < cells; x += kPatchCells) {
      Patch& patch = _patches.emplace_back();
      patch.first = {x, z};
      // The last sample is also the first of the next patch, so neighbours meet. With 100 cells a
      // side, the final patch runs from 96 to 100.
      patch.last = glm::min(patch.first + kPatchCells, cells);
      Measure(patch);
    }
  }
}

void Terrain::Measure(Patch& patch) const {
  // Level ground loses its painted paths when it gets coarse, so a wide step counts as an error too.
  constexpr float kErrorOfAStep = 0.08f;
  patch.bounds = {SamplePosition(*data, patch.first), kZero};
  for (int z = patch.first.y; z <= patch.last.y; ++z) {
    for (int x = patch.first.x; x <= patch.last.x; ++x) {
      patch.bounds.Encapsulate(SamplePosition(*data, {x, z}));
      for (int level = 1; level < kDetailLevels; ++level) {
        const int step = 1 << level;
        // The corner of the coarse cell around the sample: for x = 13 at level 2 the step is 4,
        // the corner 12 and the place within it 0.25. This fits the grid Build uses, since patches
        // start at multiples of 32, which every step divides.
        const glm::ivec2 low = glm::ivec2(x, z) / step * step;
        const Vec2 within = Vec2(glm::ivec2(x, z) - low) / static_cast<float>(step);
        const auto alongRow = [&](int row) {
          return Lerp(data->SampleHeight(low.x, row), data->SampleHeight(low.x + step, row), within.x);
        };
        const float error =
            std::abs(Lerp(alongRow(low.y), alongRow(low.y + step), within.y) - data->SampleHeight(x, z));
        // With cells of 1 unit, level 3 has an error of at least 8 * 0.08 = 0.64, even on flat
        // ground. At the angle of 0.0045 it is thus not used nearer than about 142 units.
        patch.errors[level] = std::max({patch.errors[level], error, data->CellSize().x * step * kErrorOfAStep});
      }
    }
  }
}

// An outer ring of vertices hangs down as a skirt, which hides the cracks between patches of different levels.
void Terrain::Build(Patch& patch, int level) const {
  const int step = 1 << level;
  // Rounds up, so that a patch that the step does not divide still reaches its last sample: 5
  // cells in steps of 4 make 2.
  const glm::ivec2 cells = (patch.last - patch.first + step - 1) / step;
  // One more vertex than cells, and one of the skirt at either end.
  const int stride = cells.x + 3;
  Mesh& mesh = patch.meshes[level];
  for (int row = -1; row <= cells.y + 1; ++row) {
    for (int column = -1; column <= cells.x + 1; ++column) {
      // Clamping puts the skirt straight below the border, and pulls the last column and row back
      // to the patch's edge.
      const glm::ivec2 sample = glm::clamp(patch.first + glm::ivec2(column, row) * step, patch.first, patch.last);
      const bool isSkirt = row < 0 || column < 0 || row > cells.y || column > cells.x;
      const int vertex = mesh.VertexCount();
      const Vec3 position = SamplePosition(*data, sample);
      // The drop is the coarsest level's error at every level, since a neighbour may be drawn at
      // any of them.
      mesh.positions.Add(isSkirt ? position + kDown * patch.errors.back() : position);
      mesh.normals.Add(data->SampleNormal(sample.x, sample.y));
      mesh.uvs.Add({position.x, position.z});
      mesh.colors.Add(SampleColor(*data, sample));
      // Joins the vertex to those before it in its row and in the row below, so the first row and
      // column add none.
      if (row >= 0 && column >= 0) mesh.AddQuad(vertex - stride - 1, vertex - 1, vertex, vertex - stride);
    }
  }
  mesh.Changed();
}

}  // namespace engine
