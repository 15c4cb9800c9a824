/*
 * Seek marks the search as waiting and passes it to Navigation, whose Answer ends it and refills
 * the path.
 */
#include "engine/navigation/path_seeker.h"

#include "engine/navigation/navigation.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(PathSeeker, "engine") { ZV_FIELDS(range); }
ZV_DESCRIBE(WaypointNode, "engine") {}

void PathSeeker::Seek(const Vec3& from, const Vec3& to) {
  // Set first, so that an answer within the call would still end the search.
  _isSeeking = true;
  Navigation::Get().Ask(*this, from, to, range);
}

void PathSeeker::Answer(std::vector<Vec3> way) {
  _isSeeking = false;
  path = {};
  for (const Vec3& corner : way) path.Add(corner);
}

}  // namespace engine
