#include "engine/render/trail_renderer.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(TrailRenderer, "") {
  describe.Order(1000);  // After whatever else moves things in this last phase.
  ZV_FIELDS_IN(kDurations, lifetime);
  ZV_FIELDS_IN(kLengths, spacing);
  ZV_FIELDS(emitting);
  ZV_OPERATIONS(Clear);
}

void TrailRenderer::Disabled() {
  Ribbon::Disabled();
  Clear();
}

void TrailRenderer::PostIK() {
  // The stretch that was covered in silence must not be bridged.
  if (!std::exchange(_wasEmitting, emitting) && emitting) Clear();
  while (!_points.empty() && Clock::Now() - _points.back().time > lifetime) _points.pop_back();
  const Vec3 position = Owner()->Position();
  if (emitting && (_points.empty() || Distance(position, _points.front().position) >= spacing)) {
    _points.push_front({position, Clock::Now()});
  }
}

std::vector<Vec3> TrailRenderer::Path() const {
  std::vector<Vec3> path;
  if (emitting) path.push_back(Owner()->Position());
  for (const Point& point : _points) path.push_back(point.position);
  return path;
}

}  // namespace engine
