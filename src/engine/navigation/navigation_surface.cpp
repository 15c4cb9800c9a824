/*
 * Turns what the scene holds into the input of the mesh build and hands it to Navigation. Build
 * collects the triangles of static colliders, the outlines of area markers and the ends of links
 * into one source, which it then moves away. A surface that has built remembers it, and on its
 * destruction clears the mesh and the area costs in Navigation.
 */
#include "engine/navigation/navigation_surface.h"

#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace engine {

ZV_DESCRIBE(NavigationSurface, "") {
  ZV_FIELDS(layers, bounds);
  ZV_FIELDS_IN(kLengths, clearance, headroom, highestStep, cellSize);
  ZV_FIELDS_IN(kOpenings, steepestSlope);
  ZV_OPERATIONS(Build);
}
ZV_DESCRIBE(NavigationArea, "") {
  ZV_FIELDS(area);
  ZV_FIELDS_IN(kOffsets, center);
  ZV_FIELDS_IN(kLengths, size);
}
ZV_DESCRIBE(NavigationLink, "") { ZV_FIELDS(end, bothWays); }

namespace {

// The corners go round the box in order, as a convex outline needs; the bounds serve for its range
// of heights.
WalkableSource::Area OutlineOf(const NavigationArea& marker, int number) {
  const Mat4& toWorld = marker.Owner()->LocalToWorld();
  WalkableSource::Area area{.bounds = Bounds::FromSize(marker.center, marker.size).Transformed(toWorld),
                            .number = number};
  for (const Vec3& side : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
    area.outline.push_back(marker.Owner()->PointToWorld(marker.center + side * marker.size / 2.0f));
  }
  return area;
}

}  // namespace

void NavigationSurface::Build() {
  constexpr float kFinestCell = 0.05f;
  Navigation& navigation = Navigation::Get();
  // A cell size of 0.01, or of zero, is built as 0.05.
  WalkableSource source{bounds, clearance, headroom, highestStep, steepestSlope, std::max(cellSize, kFinestCell)};

  for (const Ref<Collider>& collider : StaticColliders(layers)) {
    collider->AppendTriangles(source.solids.emplace_back(collider->WorldBounds()).corners);
  }
  for (const Ref<NavigationArea>& marker : FindAllInScenes<NavigationArea>()) {
    // Number 0 means not walkable. An empty name asks for that silently; an unknown one is logged
    // and still blocks its ground.
    const int number = navigation.AreaNumber(marker->area);
    if (number == 0 && !marker->area.empty()) LogError("{} names no navigation area", marker->Label());
    source.areas.push_back(OutlineOf(*marker, number));
  }
  for (const Ref<NavigationLink>& link : FindAllInScenes<NavigationLink>()) {
    if (link->end) source.links.push_back({link->Owner()->Position(), link->end->Position(), link->bothWays});
  }

  navigation.Build(std::move(source));
  _hasBuilt = true;
}

void NavigationSurface::Destroyed() {
  if (!_hasBuilt) return;
  Navigation::Get().Clear();
  Navigation::Get().ResetAreaCosts();
}

}  // namespace engine
