#pragma once

#include "engine/physics/collision.h"
#include "game/prelude.h"

namespace game {

class zvObject;

/// What an avatar ran into: a world object, a body without one, or scenery.
enum class zvCollisionType { OBJECT, BODY, SURFACE };
ZV_ENUM(zvCollisionType, OBJECT, BODY, SURFACE);

/// One contact of an avatar, or one entry into its trigger.
struct zvAvatarCollisionData {
  bool isTriggerCollision = false;
  zvCollisionType collisionType = zvCollisionType::OBJECT;
  Ref<RigidBody> body;
  Ref<zvObject> obj;
  Vec3 relativeVelocity{0};
  ContactPoint contactPoint{};
  Ref<Collider> ownCollider;  ///< Empty for a trigger entry.
};

/// Sorts out the collisions of a controller's body, and reports them.
// TODO(walking): only declared.
class zvAvatarCollisionDetection : public Component {
  ZV_TYPE(zvAvatarCollisionDetection, Component);

 public:
  Event<const zvAvatarCollisionData&> OnCollisionEvent;
};

}  // namespace game
