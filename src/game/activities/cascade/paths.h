#pragma once

#include "game/prelude.h"

namespace game::zvCascade {

/// Steers a flier around the spherical world: it asks a path service for points between its direction and the
/// destination's, and hands them out one by one at cruising height, coming down to the destination's near the end.
class zvSecretasePathfinder : public Component {
  ZV_TYPE(zvSecretasePathfinder, Component);

 public:
  List<Vec3> Path;
  int Index = 0;
  float swapDistance = 100;   ///< Metres from a path point at which the next is taken.
  float scanHeight = 9500;    ///< Metres from the centre at which path points are compared and asked for.
  float angSeekHeight = 30;   ///< Degrees from the destination at which `GetMovement` starts to come down.
  float flightHeight = 6000;  ///< Cruising, metres from the centre.
  Vec3 destinationLoc;

  /// The position normalised, or zero for one no longer than 1e-5.
  static Vec3 Direction(const Vec3& position);

  void SetNewTarget(const Ref<SceneObject>& target);
  void SetNewTarget(const Vec3& destination);
  void FindPath(const Vec3& end);
  /// Sends "FindJSPath" to its own object with the two points.
  void CallJSPath(const Vec3& start, const Vec3& end);
  /// The path service's answer.
  void GetJSPath(const List<Vec3>& path);
  bool CheckValidPath() const { return !Path.IsEmpty(); }
  Vec3 GetTargetPosition();
  Vec3 GetNextPosition(const Vec3& probe);
  Vec3 GetMovement();

 private:
  /// The radius to fly at, by the angle to the destination; `seek` is the angle at which it starts to change.
  float Radius(const Vec3& up, float seek) const;
};

/// The pool of free way points, from the objects tagged "Waypoint", and drop locations on the floor around them.
class zvScatterObjects : public Component {
  ZV_TYPE(zvScatterObjects, Component);

 public:
  static constexpr int kDropsPerWayPoint = 3;
  static constexpr int kDropSpread = 699;  ///< Metres, most.

  LayerMask terrainLayer;
  List<Ref<SceneObject>> wayPointObjects;
  List<Vec3> wayPointList;  ///< Free.
  List<Ref<SceneObject>> randomDropLocations;

  /// Puts `transform` where a ray from `origin` along `direction` meets the floor within `nearest`.
  bool LockToSphericalFloor(const Vec3& origin, const Ref<SceneObject>& transform, float nearest, LayerMask mask,
                            const Vec3& direction, bool orientToLandscape);
  /// Null when there is none.
  Ref<SceneObject> GetRandomDropLocation();
  /// Places `transform` below a free way point, which it takes; zero when none is free or the floor is not found.
  Vec3 DropObject(const Ref<SceneObject>& transform, bool orientToLandscape);
  void replaceLoc(const Vec3& wayPoint) { wayPointList.Add(wayPoint); }

 protected:
  void Started() override;

 private:
  Random _chance{0x5ca77e7ull};
};

}  // namespace game::zvCascade
