/*
 * Turns a path of world points into a band of quads facing the viewer, with two vertices at each
 * point. Width and colour blend by distance along the path, not by point number. The mesh is
 * rebuilt on every Collect, because its sideways direction depends on the view.
 */
#include "engine/render/ribbon.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Ribbon, "") {
  ZV_FIELDS_IN(kLengths, startWidth, endWidth);
  ZV_FIELDS(startColor, endColor, textureMode);
}

Bounds Ribbon::WorldBounds() const {
  const std::vector<Vec3> path = Path();
  // Starting from the first point keeps the world's origin out of the box; without points it is a
  // sizeless box at the object.
  Bounds bounds{path.empty() ? Owner()->Position() : path.front(), kZero};
  for (const Vec3& point : path) bounds.Encapsulate(point);
  bounds.Expand(std::max(startWidth, endWidth));
  return bounds;
}

void Ribbon::Collect(const DrawView& view, DrawItems& items) {
  std::vector<Vec3> path = Path();
  // Neighbouring points that coincide would give a segment without direction. Dropping them also
  // keeps the total length above zero for the division below.
  const auto repeated = std::ranges::unique(path, [](Vec3 a, Vec3 b) { return NearlyEqual(a, b); });
  path.erase(repeated.begin(), repeated.end());
  const int count = static_cast<int>(path.size());
  if (count < 2) return;

  std::vector<float> distances{0};
  for (int at = 1; at < count; ++at) distances.push_back(distances.back() + Distance(path[at - 1], path[at]));

  _mesh.Clear();
  for (int at = 0; at < count; ++at) {
    // At either end the clamped index gives a zero difference, which leaves the single adjoining
    // segment to set the direction.
    const Vec3 before = Normalized(path[at] - path[std::max(at - 1, 0)]);
    const Vec3 after = Normalized(path[std::min(at + 1, count - 1)] - path[at]);
    const Vec3 toViewer = Normalized(view.position - path[at]);
    const float share = distances[at] / distances.back();
    const Vec3 across = Normalized(Cross(before + after, toViewer)) * Lerp(startWidth, endWidth, share);
    for (const float side : {0.0f, 1.0f}) {
      _mesh.positions.Add(path[at] + across * (side - 0.5f));
      _mesh.normals.Add(toViewer);
      // On a path 4 long, the point at distance 3 gets 3 when tiled and 0.75 when stretched.
      _mesh.uvs.Add({textureMode == LineTextureMode::Tile ? distances[at] : share, side});
      _mesh.colors.Add(ToLinear(Lerp(startColor, endColor, share)));
    }
    // The second point, at 1, joins vertices 0, 1, 3 and 2: round the quad, not across it.
    if (at > 0) _mesh.AddQuad(2 * at - 2, 2 * at - 1, 2 * at + 1, 2 * at);
  }
  items.push_back({.mesh = &_mesh, .material = MaterialToDraw()});
}

}  // namespace engine
