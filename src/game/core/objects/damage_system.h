#pragma once

#include "game/prelude.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class zvDamageSystemCollection;
class zvObject;

/// Breaks its object when the speeds of its collisions, fading with time, add up to more than it can take.
class zvDamageSystem : public Component {
  ZV_TYPE(zvDamageSystem, Component);

 public:
  Event<> OnBreakObject;
  Ref<zvObject> obj;
  float damageThreshold = 100;  ///< Metres per second. Below zero, collisions do no harm.
  float recoveryTime = 1;       ///< Seconds over which damage fades to nothing.
  LayerMask invalidLayers;      ///< What it may hit unharmed.

  float damageTaken = 0;
  bool isDestroyed = false;
  List<Ref<zvDamageSystemCollection>> damageBodies;

  virtual void ReceiveDamage(float damage);
  virtual void ProxyCollisionEnter(const Collision& collision);
  /// Tells the listeners, and destroys the scene object without the registry's delay.
  virtual void BreakObject();

 protected:
  virtual void OnPrepareForExplosion() {}

  void Started() override;

 private:
  float _lastImpactTime = 0;
};

/// The damage system of a barrel.
class zvBarrelObjectHandler : public zvDamageSystem {
  ZV_TYPE(zvBarrelObjectHandler, zvDamageSystem);
};

/// Passes the collisions of one body on to a damage system.
class zvDamageSystemCollection : public Component {
  ZV_TYPE(zvDamageSystemCollection, Component);

 public:
  Ref<zvDamageSystem> damageSystem;

  Ref<RigidBody> body() const;

 protected:
  void CollisionBegan(const Collision& collision) override;
};

/// Leaves debris or an effect behind when a damage system breaks.
class zvDamageSpawnOnBreak : public Component {
  ZV_TYPE(zvDamageSpawnOnBreak, Component);

 public:
  Ref<zvDamageSystem> damageSystem;  ///< Without one, that of the same object.
  Ref<SceneObject> Spawn;
  bool orientate = true;  ///< Off keeps the template's own rotation.

 protected:
  void Started() override;

 private:
  void OnBreakObject();
};

}  // namespace game
