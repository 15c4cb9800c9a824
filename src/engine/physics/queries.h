#pragma once

#include <optional>

#include "engine/math/rotation.h"
#include "engine/object/enum.h"
#include "engine/object/layers.h"
#include "engine/object/list.h"
#include "engine/object/ref.h"

// Questions to the physical world, in world space and metres. A direction may have any length; zero finds nothing.
// Lists hold each collider once: hits nearest first, overlaps oldest first.

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

/// Whether a query finds triggers. By default it does.
ZV_ENUM(QueryTriggers, Default, Ignore, Hit);

/// Colliders that a query passes over as if they were not there, such as those of the body that asks.
struct LeaveOut {
  Ref<RigidBody> body;      ///< The colliders of this body.
  Ref<SceneObject> object;  ///< The colliders at and below this object.
};

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultQueryLayers = ~LayerMask::Only(kIgnoreRaycastLayer);

/// Where a ray or a swept sphere met a collider.
struct RayHit {
  Vec3 point;  ///< On the collider's surface.
  /// Against the ray; for a sphere, from the point to its centre, which at an edge or a corner leans as if rounded.
  Vec3 normal;
  /// The normal of the face struck, as a ray along the cast meets it at the point: a floor's edge reads as the floor.
  /// The same as `normal` for a ray, a plain face and a round shape.
  Vec3 faceNormal;
  float distance = 0;  ///< How far the ray, or the sphere's centre, had gone.
  Ref<Collider> collider;
  Ref<RigidBody> body;      ///< Empty for scenery.
  Ref<SceneObject> object;  ///< The object of the body, or else of the collider.
  int triangle = -1;        ///< Its number within the mesh, for a mesh collider that is not convex.
};

/// A ray misses a collider that it starts inside, and the back of a triangle.
std::optional<RayHit> CastRay(const Vec3& origin, const Vec3& direction, float distance = kInfinity,
                              LayerMask layers = kDefaultQueryLayers, QueryTriggers triggers = QueryTriggers::Default,
                              const LeaveOut& leaveOut = {});
List<RayHit> CastRayAll(const Vec3& origin, const Vec3& direction, float distance = kInfinity,
                        LayerMask layers = kDefaultQueryLayers, QueryTriggers triggers = QueryTriggers::Default,
                        const LeaveOut& leaveOut = {});
std::optional<RayHit> CastRayAt(const Ref<Collider>& collider, const Vec3& origin, const Vec3& direction,
                                float distance = kInfinity);
std::optional<RayHit> CastLine(const Vec3& from, const Vec3& to, LayerMask layers = kDefaultQueryLayers,
                               QueryTriggers triggers = QueryTriggers::Default, const LeaveOut& leaveOut = {});

/// Misses a collider that the sphere starts inside or is leaving, but hits one that it just touches and moves into.
std::optional<RayHit> CastSphere(const Vec3& origin, float radius, const Vec3& direction, float distance = kInfinity,
                                 LayerMask layers = kDefaultQueryLayers,
                                 QueryTriggers triggers = QueryTriggers::Default, const LeaveOut& leaveOut = {});
/// Also reports what the sphere overlaps at its start, with distance 0: at the collider's point nearest the start
/// centre, with the normal from there to the centre, or against `direction` when the centre is inside.
List<RayHit> CastSphereAll(const Vec3& origin, float radius, const Vec3& direction, float distance = kInfinity,
                           LayerMask layers = kDefaultQueryLayers, QueryTriggers triggers = QueryTriggers::Default,
                           const LeaveOut& leaveOut = {});

List<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers = kDefaultQueryLayers,
                                  QueryTriggers triggers = QueryTriggers::Default, const LeaveOut& leaveOut = {});
/// `from` and `to` are the centres of the round ends.
List<Ref<Collider>> OverlapCapsule(const Vec3& from, const Vec3& to, float radius,
                                   LayerMask layers = kDefaultQueryLayers,
                                   QueryTriggers triggers = QueryTriggers::Default, const LeaveOut& leaveOut = {});
List<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfSize, const Quat& rotation = kIdentity,
                               LayerMask layers = kDefaultQueryLayers, QueryTriggers triggers = QueryTriggers::Default,
                               const LeaveOut& leaveOut = {});

/// The solid colliders that belong to no body, oldest first.
List<Ref<Collider>> StaticColliders(LayerMask layers = LayerMask::All());

/// The mesh's texture coordinate at a hit that has a `triangle`; otherwise zero.
Vec2 TextureCoordinate(const RayHit& hit);

}  // namespace engine
