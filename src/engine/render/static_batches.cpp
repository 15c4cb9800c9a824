/*
 * Sorts renderers into batches that share a material, layer, shadow flags and ground cell, and
 * merges each batch into one mesh in world space. Update runs in rounds: Keep files what is new or
 * changed, whatever was not seen this round is unfiled, and only then are stale batches rebuilt,
 * once each however many members changed. Renderers without a batch are answered as loose.
 */
#include "engine/render/static_batches.h"

#include "engine/object/scene_object.h"

namespace engine {
namespace {

constexpr float kCellSize = 40;  ///< Metres across a narrow cell.
constexpr float kWideCellSize = 2 * kCellSize;
/// A wide cell takes members until it holds this many vertices; the rest of its ground goes in narrow cells.
constexpr int kMostWideVertices = 1000;
/// A larger mesh is worth a draw call of its own.
constexpr int kMostVertices = 6000;
/// Something that keeps changing would have its neighbours merged again and again.
constexpr int kMostChanges = 3;

}  // namespace

const std::vector<Renderer*>& StaticBatches::Update(std::span<Renderer* const> renderers) {
  ++_round;
  _loose.clear();
  for (Renderer* renderer : renderers) {
    auto* meshRenderer = Cast<MeshRenderer>(renderer);
    if (!meshRenderer || !meshRenderer->IsBatchable() || !Keep(*meshRenderer)) _loose.push_back(renderer);
  }
  // Unfiling needs the member's keys, so it comes before the member is erased. Erasing also
  // forgets its count of changes.
  for (auto& [serial, member] : _members) {
    if (member.lastSeen != _round) Unfile(member);
  }
  std::erase_if(_members, [&](const auto& entry) { return entry.second.lastSeen != _round; });
  for (auto& [key, batch] : _batches) {
    if (batch.isStale) Rebuild(batch);
  }
  std::erase_if(_batches, [](const auto& entry) { return entry.second.parts.empty(); });
  return _loose;
}

bool StaticBatches::Keep(MeshRenderer& renderer) {
  const SceneObject& owner = *renderer.Owner();
  const Stamp stamp{owner.PoseVersion(), renderer.LookVersion(), renderer.SharedMesh()->Version(),
                    owner.Layer(),       renderer.castShadows,   renderer.receiveShadows};
  // A renderer seen for the first time gets an empty member here, which has no renderer yet and so
  // counts as changed.
  Member& member = _members[renderer.Serial()];
  member.lastSeen = _round;
  if (!member.renderer || member.stamp != stamp) {
    member.renderer = &renderer;
    member.stamp = stamp;
    Unfile(member);
    // The first filing counts as well: the count reads 0, 1, 2 and 3 for four filings, and from
    // the fifth on the renderer stays loose while it is remembered.
    if (member.changes++ <= kMostChanges) File(member);
  }
  return !member.keys.empty();
}

void StaticBatches::File(Member& member) {
  const MeshRenderer& renderer = *member.renderer;
  const Mesh& mesh = *renderer.SharedMesh();
  const Bounds bounds = renderer.WorldBounds();
  // The tests come before anything is filed, so a renderer is either wholly in batches or wholly
  // loose.
  if (mesh.VertexCount() > kMostVertices || std::max(bounds.Size().x, bounds.Size().z) > kCellSize) return;
  for (const Ref<Material>& material : renderer.SharedMaterials()) {
    // A batch keeps each member's tint in its vertex colours.
    if (material && (material->IsTransparent() || !material->vertexColors)) return;
  }

  const auto cellOf = [&](float size) {
    return std::array{RoundToInt(bounds.center.x / size), RoundToInt(bounds.center.z / size)};
  };
  for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
    const Ref<const Material> material = renderer.MaterialToDraw(submesh);
    const int vertices = member.vertices = mesh.VertexCount();
    Key key{material->Serial(),    member.stamp.layer,   true,
            cellOf(kWideCellSize), renderer.castShadows, renderer.receiveShadows};
    // With 900 vertices in the wide cell, a mesh of 200 goes to a narrow one, while a later mesh
    // of 80 still fits the wide one. The first member always goes in the wide cell, whatever its
    // size.
    if (const auto wide = _batches.find(key);
        wide != _batches.end() && wide->second.vertices + vertices > kMostWideVertices) {
      key.isWide = false;
      key.cell = cellOf(kCellSize);
    }
    Batch& batch = _batches[key];
    batch.material = material;
    batch.parts.emplace_back(member.renderer, submesh);
    batch.vertices += vertices;
    batch.isStale = true;
    member.keys.push_back(key);
  }
}

void StaticBatches::Unfile(Member& member) {
  for (const Key& key : std::exchange(member.keys, {})) {
    Batch& batch = _batches.at(key);
    // Two submeshes with one material can give the same key twice. The first pass then removes
    // both parts and the second none, so vertices are taken off by the number removed, at the
    // count noted when filing, since the mesh may have changed.
    const auto removed = std::erase_if(batch.parts, [&](const auto& part) { return part.first == member.renderer; });
    batch.vertices -= static_cast<int>(removed) * member.vertices;
    batch.isStale = true;
  }
}

void StaticBatches::Rebuild(Batch& batch) {
  batch.isStale = false;
  batch.mesh.Clear();
  for (const auto& [renderer, submesh] : batch.parts) {
    batch.mesh.Append(*renderer->SharedMesh(), submesh, renderer->Owner()->LocalToWorld(), ToLinear(renderer->Tint()));
  }
}

}  // namespace engine
