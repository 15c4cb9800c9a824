#pragma once

#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"

namespace game {

/// Finds what a bite hits.
// TODO(weapons): the sweep itself, and the projectile data whose radius the jaws set.
class zvSharkJawImpactDetection : public Component {
  ZV_TYPE(zvSharkJawImpactDetection, Component);

 public:
  Event<const zvBallisticImpact&> OnImpact;
  float radius = 0.5f;  ///< Of the sweep.

  /// Skips the world objects whose ids are listed.
  virtual void ProcessImpacts(const List<int>& /*ignoreIds*/, const Vec3& /*origin*/, const Vec3& /*direction*/,
                              float /*distance*/) {}
};

}  // namespace game
