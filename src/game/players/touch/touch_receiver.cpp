/*
 * Decides whether a touch counts for a receiver, by its distance and by the finger that owns it.
 */
#include "game/players/touch/touch_receiver.h"

#include "engine/physics/collider.h"

namespace game {

ZV_DESCRIBE(zvTouchReceiver, "") { ZV_FIELDS(checkRadius, radius, allowMultiTouch); }

void zvTouchReceiver::InitReceiver() {
  const auto sphere = GetInChildren<SphereCollider>();
  // A radius that was already switched on wins, and the sphere is then left enabled.
  if (checkRadius || !sphere) return;
  checkRadius = true;
  radius = sphere->Radius();
  sphere->SetEnabled(false);
}

bool zvTouchReceiver::CheckRadius(const Vec3& worldPoint) const {
  // Measured in local space without a square root: with radius 2, a local point (1, 1, 1) gives 3
  // < 4 and counts.
  return !checkRadius || LengthSquared(Owner()->PointToLocal(worldPoint)) < radius * radius;
}

bool zvTouchReceiver::IsValidTouch(const zvTouchInstance& touch) {
  return allowMultiTouch || activeFingerId == kNoFinger || activeFingerId == touch.fingerId;
}

void zvTouchReceiver::SetColliderEnabled(bool enabled) {
  if (const auto collider = Get<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace game
