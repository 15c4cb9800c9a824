#pragma once

#include "engine/object/layer_guard.h"
#include "engine/physics/queries.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

class zvObject;

/// The input of one hit test: a segment, a velocity and what to skip.
struct zvBallisticImpactDetection {
  Vec3 from{0};
  Vec3 to{0};
  Vec3 initialVel{0};  ///< Filled for callers; the test does not read it.
  Vec3 vel{0};
  float detectionDistance = 0;  ///< Length of the list mode's receiver cast.
  List<int> ignoreObj;          ///< World objects whose hits are skipped.
  bool checkAsList = false;     ///< All hits of a thin sphere, in place of the first of a bullet-sized one.
  bool isProjectile = true;     ///< Ricochet, attach and end apply.
  bool useNormalFactor = true;  ///< Scale the impact by the cosine of incidence.
  bool ignoreShark = false;
};

/// Finds what a shot hits, decides between stopping, bouncing and sticking, and tells the projectile.
class zvBulletCollision : public zvProjectileComponent {
  ZV_TYPE(zvBulletCollision, zvProjectileComponent);

 public:
  LayerMask impactLayers;  ///< What stops a shot.
  QueryTriggers queryTriggerInteraction = QueryTriggers::Default;
  ForceMode mode = ForceMode::Impulse;
  bool useCheckAslist = false;
  bool canAttach = false;
  bool ricochetEnabled = true;  ///< Cleared for good by a receiver or a light body.
  float ricochetDot = 0.5f;     ///< The steepest `normalDot` that still bounces.
  bool enableRicochetDepreciation = true;
  LayerMask ballisticsLayers;  ///< Searched for receivers first.
  OrderedMap<std::string, List<Ref<SceneObject>>> colliderParents;

  void Initialize() override;
  void CheckCollision() override;
  virtual void ProcessBallisticCollision(const zvBallisticImpactDetection& bid);

  /// Moves the projectile's own colliders out of its casts' way.
  void DisableCollision(LayerGuard& hidden);
  void ResetCollision(LayerGuard& hidden);
  Ref<zvObject> obj();

 private:
  Ref<zvObject> _object;
  bool _objectSought = false;
};

}  // namespace game
