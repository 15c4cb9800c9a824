#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"

class dtNavMesh;

namespace engine {

/// Area numbers run from 1 to this. 0 cannot be walked on, and the next number is plain ground.
inline constexpr int kMostNamedAreas = 62;

/// All that a walkable mesh is made from, as plain data in world space that another thread may read.
struct WalkableSource {
  struct Solid {
    Bounds bounds;
    std::vector<Vec3> corners;  ///< Three a triangle.
  };
  struct Area {
    std::vector<Vec3> outline;
    Bounds bounds;
    int number = 0;
  };
  struct Link {
    Vec3 start;
    Vec3 end;
    bool bothWays = true;
  };

  std::optional<Bounds> bounds;
  float clearance = 0;
  float headroom = 0;
  float highestStep = 0;
  float steepestSlope = 0;
  float cellSize = 0;
  std::vector<Solid> solids;
  std::vector<Area> areas;
  std::vector<Link> links;
};

/// Builds the mesh tile by tile on all processors, with the same result on any number of them.
/// Null when there is nothing to walk on, or the scenery is too vast for the cell size.
std::shared_ptr<dtNavMesh> BuildWalkableMesh(const WalkableSource& source);

}  // namespace engine
