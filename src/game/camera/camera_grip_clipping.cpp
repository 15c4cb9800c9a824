// The half of zvCameraGrip that keeps a camera out of the scenery. Triggers never block it.

#include "game/camera/camera_grip.h"
#include "game/mechanics/physics/casting.h"

namespace game {
namespace {

// Metres of slack added to the radius when testing for, and moving away from, nearby surfaces.
constexpr float kMargin = 0.1f;
/// A camera that was moved in looks at a point this far ahead, which keeps the direction of its view.
constexpr float kLookAhead = 50;

std::optional<RayHit> CastSolidRay(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers) {
  return CastRay(origin, direction, distance, layers, QueryTriggers::Ignore);
}

/// A sphere that is swept from just beyond the target towards where the camera wants to be.
class ClippingProbe {
 public:
  // Throughout, `_origin + _reach * _direction` is the desired position; whatever moves the origin
  // must keep that true, as Sweep measures its free path against `_reach`.
  ClippingProbe(LayerMask layers, const Vec3& target, const Vec3& desired, float radius)
      : _layers(layers),
        _target(target),
        _desired(desired),
        _radius(radius),
        _direction(Normalized(desired - target)),
        _origin(target - 2 * radius * _direction),
        _reach(Distance(desired, target) + 2 * radius) {}

  /// A sweep misses what it starts inside, so the start is first moved off the floor and the walls beside it.
  void ClearStart() {
    const Vec3 lift = (_radius + kMargin) * kUp;
    if (IsFloorNear(_target, 2 * _radius + kMargin)) {
      Shift(lift);
      // Backing off along the line of the sweep needs the same length added to the reach, but no
      // new direction.
      _origin -= 2 * _radius * _direction;
      _reach += 2 * _radius;
    }
    if (IsFloorNear(_origin, 2 * (_radius + kMargin))) Shift(lift);

    // Taking the height out of the direction first makes `side` level, so the walls are looked for
    // horizontally even when the camera looks steeply down.
    const Vec3 side = Cross(Normalized(_direction * (kOne - kUp)), kUp);
    // The second side is tested from where the first shift left the origin. If both sides are
    // near, the two shifts cancel out.
    for (const Vec3& towards : {side, -side}) {
      if (IsWallNear(towards)) Shift(-(2 * _radius + kMargin) * towards);
    }
  }

  zvClippingResult Sweep() const {
    // The sweep runs one radius past the goal because `free` stops one radius short of the hit; a
    // wall just behind the desired position therefore still draws the camera in.
    const auto hit = Cast(_origin, _radius, _direction, _reach + _radius);
    if (!hit) return {_desired, _target};
    const float free = hit->distance - _radius;
    if (free >= _reach) return LookingBack(_desired, _direction);
    // With a radius of 0.2 and an unshifted origin 0.4 m behind the target, a wall square to the
    // path 2 m past the target is hit after 2.2 m. The free path is 2 m, so the camera ends 1.6 m
    // from the target.
    const Vec3 contact = _origin + free * _direction;
    // "Beyond" is as seen from the camera: the contact lies on the origin's side of the target, so
    // using it would put the camera on the wrong side of what it looks at.
    const bool isBeyondTarget = Dot(Normalized(contact - _target), Normalized(_origin - _target)) > 0;
    return isBeyondTarget ? SweepAsRay() : LookingBack(contact, _direction);
  }

 private:
  static zvClippingResult LookingBack(const Vec3& position, const Vec3& direction) {
    return {position, position - kLookAhead * direction};
  }

  /// For a sphere that was stopped before it had even passed the target.
  zvClippingResult SweepAsRay() const {
    if (const auto hit = CastSolidRay(_origin, _direction, Distance(_target, _desired) + _radius, _layers)) {
      // Backs off one radius along the ray and another along the surface normal, so a wall met
      // head on is left two radii away.
      return LookingBack(_origin + (hit->distance - _radius) * _direction + _radius * hit->normal, _direction);
    }
    const auto ground = Cast(_desired + 3 * _radius * kUp, _radius, kDown, 4 * _radius + kMargin);
    // The sphere starts with its underside two radii above the desired position, so this distance
    // means that the ground is at least a radius and the margin below it. Nearer ground raises the
    // camera by that same amount.
    if (!ground || ground->distance >= 3 * _radius + kMargin) return LookingBack(_desired, _direction);
    return LookingBack(_desired + (_radius + kMargin) * kUp, Normalized(_desired - _origin));
  }

  bool IsFloorNear(const Vec3& point, float within) const {
    // The sphere's underside starts level with `point`, so over flat ground the hit distance is
    // simply the depth of the floor below the point.
    const auto hit = Cast(point + _radius * kUp, _radius, kDown, 3 * _radius + kMargin);
    return hit && hit->distance < within;
  }

  bool IsWallNear(const Vec3& towards) const {
    // Starting two radii back puts the sphere's leading edge at the origin, so the hit distance is
    // that from the origin to the wall. With a radius of 0.2, a wall nearer than 1 m counts.
    const auto hit = Cast(_origin - 2 * _radius * towards, 2 * _radius, towards, 6 * _radius + kMargin);
    return hit && hit->distance < 4 * _radius + 2 * kMargin;
  }

  void Shift(const Vec3& offset) {
    _origin += offset;
    _direction = Normalized(_desired - _origin);
    _reach = Distance(_desired, _origin);
  }

  std::optional<RayHit> Cast(const Vec3& from, float radius, const Vec3& direction, float distance) const {
    return CastSphere(from, radius, direction, distance, _layers, QueryTriggers::Ignore);
  }

  LayerMask _layers;
  Vec3 _target;
  Vec3 _desired;
  float _radius;
  Vec3 _direction;
  Vec3 _origin;
  float _reach;
};

}  // namespace

zvClippingResult zvCameraGrip::PerformClipping(const Vec3& lookAtTarget, const Vec3& desiredPosition, const Vec3& up,
                                               float castRadius) const {
  return PerformClipping(zvCasting::DefaultCameraClippingLayers(), lookAtTarget, desiredPosition, up, castRadius);
}

zvClippingResult zvCameraGrip::PerformClipping(LayerMask layers, const Vec3& lookAtTarget, const Vec3& desiredPosition,
                                               const Vec3& up, float castRadius) const {
  ClippingProbe probe(layers, lookAtTarget, desiredPosition, castRadius);
  probe.ClearStart();
  zvClippingResult result = probe.Sweep();
  result.up = up;
  return result;
}

zvClippingResult zvCameraGrip::PerformLinearClipping(const Vec3& lookAtTarget, const Vec3& desiredPosition,
                                                     const Vec3& up) const {
  return PerformLinearClipping(zvCasting::DefaultCameraClippingLayers(), lookAtTarget, desiredPosition, up);
}

zvClippingResult zvCameraGrip::PerformLinearClipping(LayerMask layers, const Vec3& lookAtTarget,
                                                     const Vec3& desiredPosition, const Vec3& up) const {
  constexpr int kMostNudges = 6;
  constexpr float kNudge = 0.1f;

  Vec3 direction = Normalized(desiredPosition - lookAtTarget);
  Vec3 probe = lookAtTarget + minimumTargetDistance * direction;
  for (int nudges = 1; nudges <= kMostNudges; ++nudges) {
    const auto hit = CastSolidRay(lookAtTarget, direction, minimumTargetDistance, layers);
    if (!hit) break;
    // The nearer the hit, the larger the push: with a minimum distance of 1 m, a hit at 0.25 m
    // scales the nudge by 0.75. The cross product points along the surface, at right angles to the
    // ray.
    probe += InverseLerp(minimumTargetDistance, 0, hit->distance) * kNudge * Cross(hit->normal, direction);
    direction = Normalized(probe - lookAtTarget);
    if (nudges == kMostNudges) LogInfo("didnt get high enough {}", nudges);
  }

  const float distance = Distance(desiredPosition, lookAtTarget);
  const auto hit = CastSolidRay(lookAtTarget, direction, distance + offsetSurface, layers);
  // The ray reaches farther than what counts as blocked. With the default margins and a distance
  // of 5 m, a hit at 5.2 m brings the camera in to 4.8 m, while one at 5.35 m is ignored. An
  // unblocked ray gives the desired position itself, even if nudges have turned the ray.
  const bool isBlocked = hit && hit->distance < distance + pushFromFloor;
  return {isBlocked ? hit->point - offsetSurface * direction : desiredPosition, lookAtTarget, up};
}

float zvCameraGrip::PerformUpwardsClipping(const Vec3& lookFrom, float maxDistance) const {
  const auto hit = CastSolidRay(lookFrom, kUp, maxDistance, zvCasting::UpwardsCameraClippingLayers());
  return hit ? hit->distance : maxDistance;
}

}  // namespace game
