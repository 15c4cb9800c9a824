#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// A blow to a body.
struct zvBodyImpact {
  Vec3 worldPosition;
  Vec3 impactForce;
  ForceMode mode = ForceMode::Force;
  float impactRadius = 0;
  Vec3 impactVelocity;
  float damage = 0;
};

}  // namespace game
