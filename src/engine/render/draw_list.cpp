#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Serials rather than addresses, so that every run draws in the same order.
auto LookOf(const DrawList::Entry& entry) {
  const DrawItem& item = entry.item;
  return std::tuple(item.material->Serial(), item.mesh->Serial(), item.submesh,
                    item.texture ? item.texture->Serial() : 0, entry.receiveShadows, entry.isMirrored,
                    entry.isNearLamp);
}

}  // namespace

bool DrawList::Entry::IsDrawnLike(const Entry& other) const {
  return LookOf(*this) == LookOf(other) && item.scissor == other.item.scissor;
}

void DrawList::Reset(const View& view, std::vector<Bounds> lamps) {
  _view = &view;
  _lamps = std::move(lamps);
  opaque.clear();
  ordered.clear();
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
  if (item.inOrder || material.IsTransparent()) {
    // A sea is wide enough to be behind all else that is transparent, wherever its middle is.
    if (material.shading == Shading::Water) entry.distance = kInfinity;
    ordered.push_back(entry);
  } else {
    // By its far side, so that the ground comes after what stands on it.
    entry.distance += Length(bounds.extents);
    opaque.push_back(entry);
  }
}

void DrawList::Sort() {
  SortOpaque();
  std::ranges::stable_sort(ordered, {}, [](const Entry& entry) {
    return std::tuple(entry.item.order, -entry.distance, entry.rendererSerial);
  });
}

void DrawList::SortOpaque() {
  std::ranges::stable_sort(opaque, {}, [](const Entry& entry) { return std::tuple(LookOf(entry), entry.distance); });
  for (size_t index = 1; index < opaque.size(); ++index) {
    if (opaque[index].IsDrawnLike(opaque[index - 1])) opaque[index].distance = opaque[index - 1].distance;
  }
  std::ranges::stable_sort(opaque, {}, &Entry::distance);
}

}  // namespace engine
