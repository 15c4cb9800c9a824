#include "game/props/faps/faps_gizmo.h"

#include "engine/physics/queries.h"

namespace game {

ZV_DESCRIBE(zvFAPSGizmo, "zvFAPS") { ZV_FIELDS(radius, height); }

bool zvFAPSGizmo::PlacementVolumeIsEmpty() const {
  const Vec3 foot = Owner()->Position() + radius * kUp;
  const Vec3 head = Owner()->Position() + std::max(radius, height - radius) * kUp;
  return OverlapCapsule(foot, head, radius).IsEmpty();
}

}  // namespace game
