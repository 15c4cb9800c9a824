#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatarControllerManager;
class zvLocationData;
class zvObject;

/// When a world object was last let through.
struct zvLastObjectDetection {
  ZV_STRUCT(zvLastObjectDetection);

  float t = 0;
  int id = -1;
};

/// Reports the avatars that come to a place, each world object at most once in `minRepeatTime`.
class zvAvatarDetection : public Component {
  ZV_TYPE(zvAvatarDetection, Component);

 public:
  Event<Ref<zvAvatarControllerManager>> onAvatarEnter;
  float minRepeatTime = 3;  ///< Seconds.
  std::optional<List<zvLastObjectDetection>> previousObjects;

  /// Remembers the object that it lets through.
  virtual bool IsValidCreature(const Ref<zvObject>& obj);

 protected:
  /// Reports the avatar of the body's object, or with `seats` the avatars seated in it; answers whether it did.
  bool Detect(const Ref<RigidBody>& body, bool seats, bool firstOnly);
};

/// Reports the avatars whose colliders enter its trigger, and with `detectAvatarControllers` those seated in them.
class zvTriggerAvatarDetection : public zvAvatarDetection {
  ZV_TYPE(zvTriggerAvatarDetection, zvAvatarDetection);

 public:
  bool detectAvatarControllers = false;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// A trigger detection for the avatars that a player controls, seated or not: a door that takes its player elsewhere
/// lets the townsfolk walk through.
class zvTriggerPlayerDetection : public zvTriggerAvatarDetection {
  ZV_TYPE(zvTriggerPlayerDetection, zvTriggerAvatarDetection);

 public:
  bool IsValidCreature(const Ref<zvObject>& obj) override;
};

/// A trigger detection that lets no dead avatar through.
class zvTriggerCreatureDetection : public zvTriggerAvatarDetection {
  ZV_TYPE(zvTriggerCreatureDetection, zvTriggerAvatarDetection);

 public:
  bool ignoreDead = true;

  bool IsValidCreature(const Ref<zvObject>& obj) override;
};

/// A trigger detection for the creatures, roles and mutations that its location data lets in.
class zvTriggerCreatureDataDetection : public zvTriggerAvatarDetection {
  ZV_TYPE(zvTriggerCreatureDataDetection, zvTriggerAvatarDetection);

 public:
  Ref<zvLocationData> locationData;
  bool ignoreDead = true;

  bool IsValidCreature(const Ref<zvObject>& obj) override;
};

/// Reports the avatars whose bodies collide with it; one that its location data lets in, at every collision.
class zvCollisionAvatarDetection : public zvAvatarDetection {
  ZV_TYPE(zvCollisionAvatarDetection, zvAvatarDetection);

 public:
  Ref<zvLocationData> locationData;
  bool ignoreDead = true;
  bool detectAvatarControllers = false;

  bool IsValidCreature(const Ref<zvObject>& obj) override;

 protected:
  void CollisionBegan(const Collision& collision) override;
};

/// Says whether an avatar is in its trigger; one that stays is seen again once in each repeat time.
class zvTriggerActivityOnOccupy : public zvAvatarDetection {
  ZV_TYPE(zvTriggerActivityOnOccupy, zvAvatarDetection);

 public:
  bool detectVehicles = false;

  bool occupied() const { return _occupied; }
  bool IsValid(const Ref<Collider>& collider);

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
  void TriggerStayed(const Ref<Collider>& other) override;

 private:
  bool _occupied = false;
};

}  // namespace game
