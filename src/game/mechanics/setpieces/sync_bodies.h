#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvCollisionProxy;

/// What a pair of bodies keeps in step. Only `Y_ROT` and `MOTOR` do anything; the other bits are accepted.
ZV_ENUM(zvSyncBodyElementType, Default = 0, X_ROT = 1, Y_ROT = 2, Z_ROT = 4, X_POS = 8, Y_POS = 16, Z_POS = 32,
        MOTOR = 64);
ZV_FLAGS(zvSyncBodyElementType);

/// Offers a body, under an id, to an element in another scene that pairs it with its own.
class zvSyncBodyTarget : public Component {
  ZV_TYPE(zvSyncBodyTarget, Component);

 public:
  std::string id = "default";
  Ref<RigidBody> bodyB;

 protected:
  void Started() override;
};

/// Knows the bodies offered for pairing, by id.
class zvSyncBodyManager : public zvDynamicSingleton<zvSyncBodyManager> {
  ZV_TYPE(zvSyncBodyManager, zvDynamicSingleton<zvSyncBodyManager>);

 public:
  OrderedMap<std::string, Ref<zvSyncBodyTarget>> targetsByName;

  /// A second target under an id already taken is refused.
  static void AddSyncBodyTarget(const Ref<zvSyncBodyTarget>& target);
  static Ref<zvSyncBodyTarget> GetSyncBodyTargetById(std::string_view id);
};

/// Two bodies that move as one: in rotation mode the one touched last leads and the other copies its turn; in motor
/// mode a second sliding door follows the first one's motor.
class zvSyncBodyElement : public Component {
  ZV_TYPE(zvSyncBodyElement, Component);

 public:
  std::string id = "default";  ///< Of the target to seek.
  bool seekByLoadId = false;   ///< Finds `bodyB` through the manager once the world has loaded.
  zvSyncBodyElementType syncType = zvSyncBodyElementType::Default;
  Ref<RigidBody> bodyA;
  Ref<RigidBody> bodyB;
  Ref<RigidBody> controlBody;  ///< The leader.
  Ref<zvCollisionProxy> collisionProxyA;
  Ref<zvCollisionProxy> collisionProxyB;
  float lastYRot = 0;  ///< Degrees: the leader's local turn about y when it took the lead.
  bool isSyncing = false;

  void SetEvents();
  void SeekElements();
  void SetControlBody(const Ref<RigidBody>& body);
  void BodyACollided(const Collision& collision) { SetControlBody(bodyA); }
  void BodyBCollided(const Collision& collision) { SetControlBody(bodyB); }

 protected:
  void Started() override;
  void Destroyed() override { isSyncing = false; }

 private:
  Routine WaitForSceneLoad();
  Routine SyncBodies();
  bool Has(zvSyncBodyElementType bit) const { return HasAny(syncType, bit); }
};

}  // namespace game
