/*
 * Steers fliers around a world centred on the origin and scatters objects over its floor. The
 * pathfinder sends its request as a message and takes the points in `GetJSPath`; until they come
 * it follows the path it has, or heads straight for the destination if there is none.
 * `GetTargetPosition` and `GetMovement` both step `Index` forward as they are asked. The scatterer
 * fills its pools in `Started`, and `DropObject` and `replaceLoc` take way points out and put them
 * back.
 */
#include "game/activities/cascade/paths.h"

#include "engine/physics/queries.h"
#include "game/frog/player/frog_scan.h"

namespace game::zvCascade {

ZV_DESCRIBE(zvSecretasePathfinder, "zvCascade") {
  ZV_FIELDS(Path, Index, swapDistance, scanHeight, angSeekHeight, flightHeight, destinationLoc);
  ZV_OPERATIONS(GetJSPath);
}

Vec3 zvSecretasePathfinder::Direction(const Vec3& position) {
  // Very short vectors give zero instead of a division by almost nothing, so callers must expect a
  // zero direction.
  const float length = Length(position);
  return length <= 1e-5f ? Vec3(0) : position / length;
}

void zvSecretasePathfinder::SetNewTarget(const Ref<SceneObject>& target) {
  if (target) SetNewTarget(target->Position());
}

void zvSecretasePathfinder::SetNewTarget(const Vec3& destination) {
  // Kept at its true length, which `Radius` needs as the final height; only the path request is
  // scaled to `scanHeight`.
  destinationLoc = destination;
  FindPath(Direction(destination) * scanHeight);
}

void zvSecretasePathfinder::FindPath(const Vec3& end) { CallJSPath(Direction(Owner()->Position()) * scanHeight, end); }

void zvSecretasePathfinder::CallJSPath(const Vec3& start, const Vec3& end) {
  Owner()->Send("FindJSPath", Value::Box(List<Vec3>{start, end}), IfUnheard::Ignore);
}

void zvSecretasePathfinder::GetJSPath(const List<Vec3>& path) {
  Path = path;
  Index = 0;
}

Vec3 zvSecretasePathfinder::GetNextPosition(const Vec3& probe) {
  if (Path.IsEmpty()) return probe;
  // `Index` is a public field, so it is brought into range before use.
  Index = std::clamp(Index, 0, Path.Count() - 1);
  const Vec3 point = Path[Index];
  // Both points are brought to the same radius, so height does not count. With the defaults, 100
  // metres at 9500 is about 0.6 degrees. Each call moves on by one point at most, and the last
  // point is kept.
  if (Distance(Direction(probe) * scanHeight, Direction(point) * scanHeight) <= swapDistance) {
    Index = std::min(Index + 1, Path.Count() - 1);
  }
  return Path[Index];
}

float zvSecretasePathfinder::Radius(const Vec3& up, float seek) const {
  const Vec3 toDestination = Direction(destinationLoc);
  float weight = 1;
  if (Length(up) > 0 && Length(toDestination) > 0) {
    const float angle = Angle(up, toDestination);
    // Tested first, so the division below is reached only when `seek` is above 5.
    if (angle > seek) {
      weight = 0;
    } else if (angle > 5) {
      // Falls evenly from 1 at 5 degrees to 0 at `seek`. With `seek` 30, an angle of 17.5 gives
      // 0.5: between a flight height of 6000 and a destination at 5000 that is 5500.
      weight = 1 - (angle - 5) / (seek - 5);
    }
  }
  return flightHeight + weight * (Length(destinationLoc) - flightHeight);
}

Vec3 zvSecretasePathfinder::GetTargetPosition() {
  if (Path.IsEmpty()) return destinationLoc;
  const Vec3 up = Direction(Owner()->Position());
  const Vec3 next = GetNextPosition(up * scanHeight);
  return Direction(next) * Radius(up, 30);
}

Vec3 zvSecretasePathfinder::GetMovement() {
  const Vec3 position = Owner()->Position();
  if (Path.IsEmpty()) return Direction(destinationLoc - position);
  const Vec3 up = Direction(position);
  const Vec3 next = GetNextPosition(up * scanHeight);
  // The path gives only the direction and `Radius` the height. The result is a unit vector, or
  // zero on arrival.
  return Direction(Direction(next) * Radius(up, angSeekHeight) - position);
}

ZV_DESCRIBE(zvScatterObjects, "zvCascade") { ZV_FIELDS(terrainLayer); }

bool zvScatterObjects::LockToSphericalFloor(const Vec3& origin, const Ref<SceneObject>& transform, float nearest,
                                            LayerMask mask, const Vec3& direction, bool orientToLandscape) {
  if (!transform) return false;
  const std::optional<RayHit> hit = CastRay(origin, direction, kInfinity, mask);
  // The ray itself has no limit, so a floor that is too far away is refused here, before
  // `transform` is touched.
  if (!hit || hit->distance > nearest) return false;
  transform->SetPosition(hit->point);
  const Vec3 up = orientToLandscape ? hit->normal : -zvSecretasePathfinder::Direction(direction);
  Vec3 forward = Cross(up, kUp);
  // Where `up` is parallel to `kUp` the first product vanishes, and another axis must give the
  // forward direction.
  if (Length(forward) < 1e-5f) forward = Cross(up, kRight);
  transform->SetRotation(LookRotation(Normalized(forward), up));
  // A random turn about `up` keeps the object upright on the floor while varying its heading.
  transform->SetRotation(AngleAxis(_chance.Range(0.0f, 360.0f), up) * transform->Rotation());
  return true;
}

Ref<SceneObject> zvScatterObjects::GetRandomDropLocation() {
  if (randomDropLocations.IsEmpty()) return nullptr;
  return randomDropLocations[_chance.Range(0, randomDropLocations.Count())];
}

Vec3 zvScatterObjects::DropObject(const Ref<SceneObject>& transform, bool orientToLandscape) {
  if (wayPointList.IsEmpty()) return Vec3(0);
  const Vec3 wayPoint = wayPointList.RemoveAt(_chance.Range(0, wayPointList.Count()));
  const Vec3 up = zvSecretasePathfinder::Direction(wayPoint);
  // The ray starts 5000 from the centre on the way point's side and runs inwards through the
  // centre.
  if (!LockToSphericalFloor(up * 5000.0f, transform, 10000, terrainLayer, -up, orientToLandscape)) return Vec3(0);
  return wayPoint;
}

void zvScatterObjects::Started() {
  wayPointObjects.Clear();
  for (const Ref<SceneObject>& found : World::Get().FindAllByTag("Waypoint")) wayPointObjects.Add(found);
  wayPointList.Clear();
  randomDropLocations.Clear();
  const Ref<SceneObject> dropParent = SceneObject::Create("dropParent");
  for (const Ref<SceneObject>& wayPoint : wayPointObjects) {
    for (int i = 0; i < kDropsPerWayPoint; ++i) {
      const Ref<SceneObject> drop = SceneObject::Create("RandomDropObject", dropParent);
      const Vec3 start = wayPoint->Position() + zvDepreciated::zvScan::RandomUnitVector() *
                                                    static_cast<float>(_chance.Range(0, kDropSpread + 1));
      drop->SetPosition(start);
      // A drop that finds no floor is destroyed, so 10 way points give 30 locations at most. The
      // way point itself joins the pool either way.
      if (LockToSphericalFloor(start, drop, 12000, terrainLayer, -zvSecretasePathfinder::Direction(start), true)) {
        randomDropLocations.Add(drop);
      } else {
        Destroy(drop);
      }
    }
    wayPointList.Add(wayPoint->Position());
  }
}

}  // namespace game::zvCascade
