/*
 * Takes a world point into the box owner's local space, where turn and scale drop out, and
 * compares it there.
 */
#include "game/mechanics/physics/box_detection.h"

#include "engine/physics/collider.h"

namespace game {

ZV_DESCRIBE(zvBoxDetection, "zvPhysics") {}

bool zvBoxDetection::PointInOABB(const Vec3& point, const Ref<BoxCollider>& box) {
  const Vec3 fromCenter = box->Owner()->PointToLocal(point) - box->Center();
  return glm::all(glm::lessThan(glm::abs(fromCenter), box->Size() / 2.0f));
}

}  // namespace game
