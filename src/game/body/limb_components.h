#pragma once

#include "game/body/limb.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"

namespace game {

/// The base of the small components that sit beside a limb.
class zvLimbComponent : public Component {
  ZV_TYPE(zvLimbComponent, Component);

 public:
  Ref<zvLimb> limb;
  bool inited = false;

  /// Sets the limb each time, and initialises once.
  void Init(const Ref<zvLimb>& owner);

 protected:
  virtual void Initialize() {}
};

/// Makes a limb a target for bullets, and hands the hits to the avatar's health.
class zvBallisticsLimbComponent : public zvLimbComponent, public zvIBallistics {
  ZV_TYPE(zvBallisticsLimbComponent, zvLimbComponent);

 public:
  zvPhysiologyDamageTier damageTier = zvPhysiologyDamageTier::BODY;  ///< Taken from the limb.

  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  std::string GetImpactName() override { return "blood"; }
  Ref<SceneObject> ballisticImpactParent() override { return Owner(); }
  Ref<zvObject> obj() override;

 protected:
  void Initialize() override { damageTier = limb->damageTier(); }
};

/// Drops a loose copy of a bone when the ragdoll drops its bones.
class zvSpawnBoneLimbComponent : public zvLimbComponent {
  ZV_TYPE(zvSpawnBoneLimbComponent, zvLimbComponent);

 public:
  Ref<SceneObject> targetTransform;  ///< Where the copy appears; this object unless given.
  Ref<SceneObject> bone;             ///< The template.
  Ref<SceneObject> targetScaleTransform;
  Ref<SceneObject> spawned;

  virtual void SpawnBonePrefab();

 protected:
  void Initialize() override;
};

/// Drops a snowball.
class zvSnowSpawnBoneLimbComponent : public zvSpawnBoneLimbComponent {
  ZV_TYPE(zvSnowSpawnBoneLimbComponent, zvSpawnBoneLimbComponent);

 public:
  float snowballRadius = 0.33f;

  void SpawnBonePrefab() override;
};

}  // namespace game
