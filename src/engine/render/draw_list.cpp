#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// A joined mesh grows no larger, so that one far crowd is not rewritten for a single near member.
constexpr int kMostJoinedVertices = 24'000;

/// Serials rather than addresses, so that every run draws in the same order.
auto LookOf(const DrawList::Entry& entry) {
  const DrawItem& item = entry.item;
  return std::tuple(item.material->Serial(), item.mesh->Serial(), item.submesh,
                    item.texture ? item.texture->Serial() : 0, entry.receiveShadows, entry.isMirrored, entry.isNearLamp,
                    entry.probe ? entry.probe->Serial() : 0);
}

/// Whether the two may be drawn in one joined mesh: their materials differ in colour alone, which the vertices keep.
bool MayJoin(const DrawList::Entry& one, const DrawList::Entry& other) {
  const DrawItem& a = one.item;
  const DrawItem& b = other.item;
  return a.texture == b.texture && one.receiveShadows == other.receiveShadows && one.isNearLamp == other.isNearLamp &&
         one.probe == other.probe && (a.material == b.material || a.material->DiffersInColorAlone(*b.material));
}

}  // namespace

bool DrawList::Entry::IsDrawnLike(const Entry& other) const {
  return LookOf(*this) == LookOf(other) && item.scissor == other.item.scissor;
}

void DrawList::Reset(const View& view, std::vector<Bounds> lamps, std::vector<const ReflectionProbe*> probes) {
  _view = &view;
  _lamps = std::move(lamps);
  _probes = std::move(probes);
  opaque.clear();
  ordered.clear();
  _joinable.clear();
}

void DrawList::Add(Renderer& renderer, const Bounds& bounds) {
  _collected.clear();
  Guarded(&renderer, "Collect", [&] { renderer.Collect(*_view, _collected); });
  for (DrawItem& item : _collected) {
    item.order += renderer.sortingOrder;
    Add(item, bounds, renderer.receiveShadows, renderer.Serial());
  }
}

void DrawList::Add(const DrawItem& item, const Bounds& bounds, bool receiveShadows, int rendererSerial) {
  if (!item.mesh || item.mesh->GetSubmesh(item.submesh).indexCount == 0 || !item.mesh->IsSound()) return;
  Entry entry{item, _view->DistanceTo(bounds.center), rendererSerial, receiveShadows};
  if (!item.material) entry.item.material = Material::Plain().Get();
  entry.isMirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
  entry.isNearLamp = std::ranges::any_of(_lamps, [&](const Bounds& lamp) { return lamp.Intersects(bounds); });

  const Material& material = *entry.item.material;
  if (material.shading == Shading::Lit && material.gloss > 0 && !_probes.empty()) {
    const ReflectionProbe* probe = ReflectionProbe::LightingAt(bounds.center, _probes);
    if (probe && probe->Faces().Count() == 6) entry.probe = probe;
  }
  if (item.inOrder || material.IsTransparent()) {
    // A sea is wide enough to be behind all else that is transparent, wherever its middle is.
    if (material.shading == Shading::Water) entry.distance = kInfinity;
    ordered.push_back(entry);
  } else {
    // By its far side, so that the ground comes after what stands on it.
    entry.distance += Length(bounds.extents);
    const bool joins = item.mayJoin && material.vertexColors && !item.scissor && !material.IsTransparent();
    (joins ? _joinable : opaque).push_back(entry);
  }
}

void DrawList::Sort() {
  Join();
  SortOpaque();
  std::ranges::stable_sort(ordered, {}, [](const Entry& entry) {
    return std::tuple(entry.item.order, -entry.distance, entry.rendererSerial);
  });
}

void DrawList::Join() {
  // Into kinds whose members may be joined, each from near to far.
  std::ranges::stable_sort(_joinable, {}, &Entry::distance);
  std::vector<std::vector<const Entry*>> kinds;
  for (const Entry& entry : _joinable) {
    const auto kind = std::ranges::find_if(kinds, [&](const auto& members) { return MayJoin(*members[0], entry); });
    if (kind == kinds.end()) {
      kinds.push_back({&entry});
    } else {
      kind->push_back(&entry);
    }
  }

  size_t joinedCount = 0;
  size_t whiteCount = 0;
  for (const std::vector<const Entry*>& members : kinds) {
    for (size_t first = 0, end = 0; first < members.size(); first = end) {
      int vertices = members[first]->item.mesh->VertexCount();
      bool oneMaterial = true;
      for (end = first + 1; end < members.size(); ++end) {
        vertices += members[end]->item.mesh->VertexCount();
        if (vertices > kMostJoinedVertices) break;
        oneMaterial = oneMaterial && members[end]->item.material == members[first]->item.material;
      }
      if (end - first == 1) {
        opaque.push_back(*members[first]);
        continue;
      }
      if (joinedCount == _joined.size()) _joined.emplace_back();
      Mesh& joined = _joined[joinedCount++];
      joined.Clear();
      for (size_t index = first; index < end; ++index) {
        const DrawItem& item = members[index]->item;
        Vec4 tint = item.tint == kWhite ? Vec4(1) : ToLinear(item.tint);
        if (!oneMaterial) tint *= ToLinear(item.material->color);
        joined.Append(*item.mesh, item.submesh, item.matrix, tint);
      }
      const Material* material = members[first]->item.material;
      if (!oneMaterial) {
        if (whiteCount == _whites.size()) _whites.push_back(std::make_shared<Material>());
        _whites[whiteCount]->TakeAllButColor(*material);
        material = _whites[whiteCount++].get();
      }
      // It stands where its nearest member does, for the order of drawing.
      Entry entry = *members[first];
      entry.item = {.mesh = &joined, .material = material, .texture = entry.item.texture};
      entry.rendererSerial = 0;
      entry.isMirrored = false;
      opaque.push_back(entry);
    }
  }
  _joinable.clear();
}

void DrawList::SortOpaque() {
  std::ranges::stable_sort(opaque, {}, [](const Entry& entry) { return std::tuple(LookOf(entry), entry.distance); });
  for (size_t index = 1; index < opaque.size(); ++index) {
    if (opaque[index].IsDrawnLike(opaque[index - 1])) opaque[index].distance = opaque[index - 1].distance;
  }
  std::ranges::stable_sort(opaque, {}, &Entry::distance);
}

}  // namespace engine
