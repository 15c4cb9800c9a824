#pragma once

#include "game/prelude.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class zvAvatarControllerManager;
class zvCharacterRigManager;
struct zvExplosionImpact;
struct zvTeleportData;

/// Answers a world object's physical questions. This base does so for a plain assembly of rigid bodies.
class zvPhysicsSystem : public Component {
  ZV_TYPE(zvPhysicsSystem, Component);

 public:
  /// Turns a body's velocity and spin, unless it is kinematic.
  static void RotateVelocities(const Ref<RigidBody>& body, const Quat& deltaRotation);

  Ref<SceneObject> trackTransform;                         ///< The core. Without one, the first body is taken.
  Ref<zvCharacterRigManager> rigManager;                   ///< Of a creature.
  Ref<zvAvatarControllerManager> avatarControllerManager;  ///< Of a creature.

  bool hasRigManager() const { return static_cast<bool>(rigManager); }
  bool hasAvatarControllerManager() const { return static_cast<bool>(avatarControllerManager); }

  /// Run on its first frame, and when the world object finds it.
  virtual void Init() {}
  virtual void UnRegister();

  virtual bool isDead() { return false; }
  virtual bool isValidPrey() { return true; }
  virtual bool isShark() { return false; }
  virtual bool isAlligator() { return false; }
  virtual bool isFrog() { return false; }
  virtual bool isPig() { return false; }
  virtual bool isSnowman() { return false; }
  virtual bool isPlayer() { return false; }
  virtual bool isCat() { return false; }
  virtual bool IsPortable() { return false; }
  virtual bool IsHeld() { return false; }
  virtual bool IsPhysical() { return true; }
  virtual bool CanTeleport(const zvTeleportData& /*data*/) { return true; }
  /// Kilograms, of all its bodies together.
  virtual float mass();
  virtual Vec3 GetCorePosition();

  /// Turns the velocities only; the world object turns the pose.
  virtual void RotateBy(const Quat& deltaRotation);
  virtual void ForceLimp() {}
  virtual void ExplosiveImpact(const zvExplosionImpact& impact);

 protected:
  /// Skips those that are gone.
  static void SetAllActive(const List<Ref<SceneObject>>& objects, bool active);

  void Started() override { Init(); }
};

}  // namespace game
