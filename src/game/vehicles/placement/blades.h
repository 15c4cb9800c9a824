#pragma once

#include "game/prelude.h"

namespace game {

/// Marks a collider as a blade.
class zvBladeTrigger : public Component {
  ZV_TYPE(zvBladeTrigger, Component);
};

/// Rotor blades that wear with every hard contact of their colliders and break off once the wear passes 30000.
class zvBladeDestruction : public Component {
  ZV_TYPE(zvBladeDestruction, Component);

 public:
  static constexpr float kBreakingWear = 30000;  ///< Of the summed speed × mass × 0.5.
  static constexpr float kKickback = 0.1f;       ///< Of speed × mass, the impulse on each side.
  static constexpr float kWearShare = 0.5f;

  Ref<RigidBody> targetBody;  ///< The rotor's body.
  float accumulatedImpact = 0;
  Ref<SceneObject> colliderParent;
  List<Ref<SceneObject>> visualBlades;
  List<Ref<SceneObject>> physicalBlades;
  List<Ref<SceneObject>> trails;
  Ref<SceneObject> explosionPrefab;
  Ref<SceneObject> explosionLocation;
  bool destroyed = false;

  /// Once: the blades fly off as loose bodies and the trails show.
  void DestroyBlades();

 protected:
  void Created() override;
  void CollisionBegan(const Collision& collision) override;
};

/// Blades that knock down or kill what they strike: a walking frog goes limp, a limp one dies, townsfolk fall.
class zvBladeKiller : public Component {
  ZV_TYPE(zvBladeKiller, Component);

 public:
  static constexpr float kStrike = 0.5f;  ///< Of speed × mass, the impulse on what is struck.

  Ref<RigidBody> targetBody;

 protected:
  void CollisionBegan(const Collision& collision) override;
};

}  // namespace game
