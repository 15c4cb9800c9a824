#pragma once

#include "engine/physics/collision.h"
#include "game/prelude.h"

namespace game {

class zvAvatarController;
class zvObject;

/// What an avatar ran into: a world object, a body without one, or scenery.
ZV_ENUM(zvCollisionType, OBJECT, BODY, SURFACE);

/// One contact of an avatar, or one entry into its trigger.
struct zvAvatarCollisionData {
  bool isTriggerCollision = false;
  zvCollisionType collisionType = zvCollisionType::OBJECT;
  Ref<RigidBody> body;
  Ref<zvObject> obj;
  Vec3 relativeVelocity{0};  ///< For a trigger entry, the other body's velocity.
  ContactPoint contactPoint{};
  Ref<Collider> ownCollider;  ///< Empty for a trigger entry.

  /// For the messages of the controllers that it knocks over.
  std::string ToString() const;
};

using zvAvatarCollisionEvent = Event<const zvAvatarCollisionData&>;

/// Turns the contacts and trigger entries of a controller's body into one classified event each.
class zvAvatarCollisionDetection : public Component {
  ZV_TYPE(zvAvatarCollisionDetection, Component);

 public:
  zvAvatarCollisionEvent OnCollisionEvent;
  bool checkStayCollision = false;  ///< Contacts that last are told every step.
  int maxCollisionDetail = 5;       ///< Contacts of one collision looked at, at most.
  bool forceKinematicOff = false;   ///< Touching a world object's body makes the own body dynamic.
  Ref<zvObject> myObj;

  Ref<RigidBody> body();
  void SetBody(const Ref<RigidBody>& ownBody) { _body = ownBody; }

  virtual void ProcessCollisionData(const Collision& collision);

 protected:
  void CollisionBegan(const Collision& collision) override { ProcessCollisionData(collision); }
  void CollisionStayed(const Collision& collision) override {
    if (checkStayCollision) ProcessCollisionData(collision);
  }
  void TriggerBegan(const Ref<Collider>& other) override;

  /// The avatar's own world object's id, or -1.
  int OwnId();

 private:
  Ref<RigidBody> _body;
};

/// The detector of a seat, which lends itself to the seat's controllers on its first collision.
class zvSeatedAvatarCollisionDetection : public zvAvatarCollisionDetection {
  ZV_TYPE(zvSeatedAvatarCollisionDetection, zvAvatarCollisionDetection);

 public:
  List<Ref<zvAvatarController>> targetControllers;
  bool collectedControllers = false;

  void ProcessCollisionData(const Collision& collision) override;
};

/// Marks the detector of a bicycle.
class zvBMXAvatarCollisionDetection : public zvAvatarCollisionDetection {
  ZV_TYPE(zvBMXAvatarCollisionDetection, zvAvatarCollisionDetection);
};

/// Marks the detector of a jet ski.
class zvJetSkiAvatarCollisionDetection : public zvAvatarCollisionDetection {
  ZV_TYPE(zvJetSkiAvatarCollisionDetection, zvAvatarCollisionDetection);
};

/// Marks the detector of a segway.
class zvSegwayAvatarCollisionDetection : public zvAvatarCollisionDetection {
  ZV_TYPE(zvSegwayAvatarCollisionDetection, zvAvatarCollisionDetection);
};

}  // namespace game
