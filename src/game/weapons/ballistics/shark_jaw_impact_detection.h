#pragma once

#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"

namespace game {

class zvBulletCollision;
class zvProjectile;

/// Finds what a bite hits, by the hit test of shots; sharks pass through it.
class zvSharkJawImpactDetection : public Component {
  ZV_TYPE(zvSharkJawImpactDetection, Component);

 public:
  /// Relays the hits that the projectile on this object reports, for the jaws.
  Event<const zvBallisticImpact&> OnImpact;
  float radius = 0.5f;  ///< Of the jaws, which scale it with the biter.

  /// Skips the world objects whose ids are listed.
  virtual void ProcessImpacts(const List<int>& ignoreIds, const Vec3& origin, const Vec3& direction, float distance);

  Ref<zvBulletCollision> bulletCollision();
  Ref<zvProjectile> projectile();

 private:
  void Relay(const zvBallisticImpact& impact) { OnImpact(impact); }

  Ref<zvBulletCollision> _bulletCollision;
  Ref<zvProjectile> _projectile;
};

}  // namespace game
