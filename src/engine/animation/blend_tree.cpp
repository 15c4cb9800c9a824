#include "engine/animation/blend_tree.h"

#include "engine/object/describe.h"

namespace engine {
namespace {

/// A child's pull fades along the line to each of the others, and the weakest of those counts. On one axis this is
/// the plain blend of two neighbours.
float Influence(const BlendTree& child, std::span<const BlendTree> all, Vec2 point) {
  constexpr float kNegligible = 1e-3f;
  float influence = 1;
  for (const BlendTree& other : all) {
    const Vec2 line = other.place - child.place;
    if (line == Vec2(0)) continue;
    influence = std::min(influence, 1 - Dot(point - child.place, line) / LengthSquared(line));
    if (influence < kNegligible) return 0;
  }
  return influence;
}

}  // namespace

ZV_DESCRIBE(BlendTree, "engine") { ZV_FIELDS(clip, speed, synced, x, y, children, at); }

void BlendTree::CollectShares(std::span<const float> parameters, float weight, std::vector<Share>& shares) const {
  if (clip) return shares.push_back({this, weight});

  const Vec2 point(xIndex >= 0 ? parameters[xIndex] : 0, yIndex >= 0 ? parameters[yIndex] : 0);
  const std::span<const BlendTree> all(children.Data(), children.Count());
  const size_t first = shares.size();
  float total = 0;
  for (const BlendTree& child : all) {
    const float influence = Influence(child, all, point);
    if (influence > 0) child.CollectShares(parameters, influence, shares);
    total += influence;
  }
  for (size_t index = first; index < shares.size(); ++index) shares[index].weight *= weight / total;
}

}  // namespace engine
