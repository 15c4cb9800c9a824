#pragma once

#include "engine/math/bounds.h"
#include "game/prelude.h"

namespace game {

/// The centres of the cells of a grid over `bounds`, x outermost.
List<Vec3> SliceIntoVoxels(const Bounds& bounds, int slicesPerAxis);
/// Replaces the closest pair by its midpoint until at most `limit` are left. A limit below 2 changes nothing.
void WeldVoxels(List<Vec3>& voxels, int limit);

}  // namespace game
