/*
 * Answers whether a point lies in a zone and picks a point inside one, measuring from Reference's
 * position at each call, so a zone follows a moving object.
 */
#include "game/core/zone_detection.h"

namespace game {

ZV_DESCRIBE(zvZoneDetection, "") {
  ZV_FIELDS(priority, trans, checkAbove, checkBelow, checkDistance, radius, innerRadius, checkBox, w, h, d,
            keepTransform);
}

Vec3 zvZoneDetection::GetRandomPosition() {
  const Vec3 center = Reference()->Position();
  if (!checkDistance || !innerRadius) return center;
  const Vec3 direction = AngleAxis(RandomRange(0.0f, 360.0f), kUp) * kForward;
  return center + direction * RandomRange(0.0f, radius);
}

bool zvZoneDetection::IsValid(const Vec3& point) {
  // A point at exactly the centre's height counts as above, not below.
  if (checkAbove) return point.y >= Reference()->Position().y;
  if (checkBelow) return point.y < Reference()->Position().y;
  // With both shapes on, a point in either one will do.
  return (checkDistance && PassesSphere(point)) || (checkBox && IsInBox(point));
}

bool zvZoneDetection::PassesSphere(const Vec3& point) const {
  const float distanceSquared = LengthSquared(point - Reference()->Position());
  // Squared lengths spare a square root; a point exactly on the surface fails both ways.
  return innerRadius ? distanceSquared < radius * radius : distanceSquared > radius * radius;
}

bool zvZoneDetection::IsInBox(const Vec3& point) const {
  // Taking absolute values folds the box onto one corner, so w = 540 accepts x offsets under 270
  // on either side.
  const Vec3 offset = glm::abs(keepTransform ? Reference()->PointToLocal(point) : point - Reference()->Position());
  return offset.x < w / 2 && offset.y < h / 2 && offset.z < d / 2;
}

}  // namespace game
