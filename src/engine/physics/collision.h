#pragma once

#include "engine/math/vector.h"
#include "engine/object/list.h"
#include "engine/object/ref.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

/// One place where two colliders touch.
struct ContactPoint {
  Vec3 point;
  Vec3 normal;           ///< Points at the receiver.
  float separation = 0;  ///< Metres; negative where they overlap.
  Vec3 ownVelocity;      ///< Of the receiver at this point, before the solver acted.
  Vec3 otherVelocity;
};

/// Two colliders touching, as one of them sees it. It is told to the collider's object and to its body's.
struct Collision {
  Ref<Collider> collider;   ///< The other one.
  Ref<RigidBody> body;      ///< The other's body; empty for scenery.
  Ref<SceneObject> object;  ///< The object of the other's body, or else of the other collider.
  Ref<Collider> ownCollider;
  Vec3 relativeVelocity;        ///< The other's velocity minus the receiver's, before the solver acted.
  Vec3 impulse;                 ///< What the receiver was given in this step, in newton seconds.
  List<ContactPoint> contacts;  ///< At least one, except when the collision has ended.
};

}  // namespace engine
