/*
 * Turns a box into a bounded set of sample points: one function lists grid cell centres, the other
 * thins such a list by merging near neighbours.
 */
#include "game/mechanics/physics/voxels.h"

namespace game {
namespace {

// On a tie the earliest pair wins. The first index is below the second, which WeldVoxels relies
// on; fewer than two points still give (0, 1).
std::pair<int, int> FindClosestPair(const List<Vec3>& points) {
  std::pair closest(0, 1);
  float least = kInfinity;
  for (int first = 0; first < points.Count(); ++first) {
    for (int second = first + 1; second < points.Count(); ++second) {
      const float distance = Distance(points[first], points[second]);
      if (distance >= least) continue;
      least = distance;
      closest = {first, second};
    }
  }
  return closest;
}

}  // namespace

List<Vec3> SliceIntoVoxels(const Bounds& bounds, int slicesPerAxis) {
  const Vec3 cell = bounds.Size() / static_cast<float>(slicesPerAxis);
  List<Vec3> centers;
  for (int x = 0; x < slicesPerAxis; ++x) {
    for (int y = 0; y < slicesPerAxis; ++y) {
      // The half puts each point mid-cell: a 2 m side in 2 slices gives 0.5 and 1.5 m from the
      // minimum.
      for (int z = 0; z < slicesPerAxis; ++z) centers.Add(bounds.Min() + (Vec3(x, y, z) + 0.5f) * cell);
    }
  }
  return centers;
}

void WeldVoxels(List<Vec3>& voxels, int limit) {
  while (limit >= 2 && voxels.Count() > limit) {
    const auto [first, second] = FindClosestPair(voxels);
    const Vec3 midpoint = (voxels[first] + voxels[second]) / 2.0f;
    // The higher index goes first, as removing the lower one would shift it.
    voxels.RemoveAt(second);
    voxels.RemoveAt(first);
    voxels.Add(midpoint);
  }
}

}  // namespace game
