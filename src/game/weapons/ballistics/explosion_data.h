#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// Describes one kind of explosion: how it looks and sounds, what it finds, how hard it pushes and hurts.
class zvExplosionData : public DataAsset {
  ZV_TYPE(zvExplosionData, DataAsset);

 public:
  Ref<SceneObject> explosionPrefab;  ///< The visual.
  Ref<AudioClip> explosionSound;
  float explosionSoundRange = 200;  ///< Metres.
  bool useWorldUp = true;           ///< Spin the visual about the world's up at random, in place of the given rotation.
  float explosionForce = 100;
  float explosionRange = 10;  ///< Metres: of the push and of both searches.
  float upwardsModifier = 1;
  ForceMode forceMode = ForceMode::Impulse;
  bool forceRagdoll = true;
  float forceRagdollRange = 10;  ///< Metres within which registered world objects are reached.
  bool detectObjects = true;
  bool detectRigidbodies = true;
  float rigidbodyDetectionRange = 50;
  LayerMask explosionMask;   ///< Of the search for bodies.
  LayerMask explosiveLayer;  ///< Of the search for colliders.
  bool applyDamage = false;
  float maxDamage = 200;       ///< At the centre.
  float noDamageDistance = 5;  ///< Metres.
  bool useFalloff = true;
  Curve damageFalloff;  ///< Share of the damage over the share of `noDamageDistance`.

  /// The damage at `pos` of an explosion at `impactPos`.
  float GetDamage(const Vec3& pos, const Vec3& impactPos) const;
};

}  // namespace game
