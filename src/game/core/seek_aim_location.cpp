/*
 * Sweeps a sphere ahead of the object and stores the point and normal that the getters return.
 */
#include "game/core/seek_aim_location.h"

#include "engine/physics/queries.h"

namespace game {

ZV_DESCRIBE(zvSeekAimLocation, "") { ZV_FIELDS(shootLayers, useLateUpdate, checkDistance); }

void zvSeekAimLocation::SetTargetLocation(float probeRadius) {
  const Vec3 position = Owner()->Position();
  const Vec3 forward = Owner()->Forward();
  // The centre starts one radius back, so the sphere's front begins at the object's own position.
  const auto hit = CastSphere(position - forward * probeRadius, probeRadius, forward, checkDistance, shootLayers);
  _targetLocation = hit ? hit->point : position + forward * checkDistance;
  _targetNormal = hit ? hit->normal : -forward;
}

void zvSeekAimLocation::LateFrame() {
  if (useLateUpdate) SetTargetLocation();
}

}  // namespace game
