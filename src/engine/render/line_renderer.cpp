/*
 * Gives the ribbon its path in world space, taking local points through the object, and closes a
 * loop by repeating the first point.
 */
#include "engine/render/line_renderer.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(LineRenderer, "") { ZV_FIELDS(points, worldSpace, loop); }

std::vector<Vec3> LineRenderer::Path() const {
  std::vector<Vec3> path;
  for (const Vec3& point : points) path.push_back(worldSpace ? point : Owner()->PointToWorld(point));
  if (loop && !path.empty()) path.push_back(path.front());
  return path;
}

}  // namespace engine
