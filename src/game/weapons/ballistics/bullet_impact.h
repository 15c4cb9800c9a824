#pragma once

#include "game/environment/effects/emitter_ref.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

/// The effect shown for hits of one name.
struct zvImpactDefinition {
  ZV_STRUCT(zvImpactDefinition);

  std::string name;
  bool useManager = true;
  zvEmitterRef emitterRef;
};

/// Turns each hit into its push, the receiver's damage and the effect at the hit point.
class zvBulletImpact : public zvProjectileComponent {
  ZV_TYPE(zvBulletImpact, zvProjectileComponent);

 public:
  bool applyImpactEffects = false;
  List<zvImpactDefinition> impactDefinitions;  ///< A template that shows effects needs one named "default".
  OrderedMap<std::string, zvImpactDefinition> definitionsByName;
  float maximumImpactRadius = 0.25f;  ///< Metres.
  Curve impactFalloff;                ///< Share of the radius over muzzle speed / impact speed.
  bool applyImpactForce = true;
  float impactMultiplier = 1;  ///< Scales the push, and is passed to the receiver.
  bool applyBallisticImpact = true;
  bool defaultToSource = true;  ///< Prefer the manager's effect named after the hit.

  void Initialize() override;
  void MakeImpact(zvBallisticImpact impact);
};

/// Tidies up after a flight: hides the visual, leaves the trail behind for a while, then switches the projectile off.
class zvBulletDestroy : public zvProjectileComponent {
  ZV_TYPE(zvBulletDestroy, zvProjectileComponent);

 public:
  bool hideVisual = false;
  Ref<SceneObject> visual;
  bool ended = false;
  bool removeTrail = false;
  Ref<SceneObject> trailParent;
  bool hasTrailRenderer = false;
  int removeTrailDelay = 2000;  ///< Milliseconds.
  bool removeProjectile = false;
  int removeProjectileDelay = 2000;  ///< Milliseconds, from the end of the flight.

  void Initialize() override;
  void EndProjectile();

 private:
  Routine Remove();
};

/// Leaves a projectile's trail behind when its flight ends, and removes it later.
class zvTrailManagerComponent : public zvProjectileComponent {
  ZV_TYPE(zvTrailManagerComponent, zvProjectileComponent);

 public:
  Ref<SceneObject> trailParent;
  bool hasTrailRenderer = false;
  int removeTrailDelay = 2000;  ///< Milliseconds.
  bool trailEnded = false;

  void Initialize() override;
  void EndProjectile();

 private:
  Routine RemoveTrail();
};

}  // namespace game
