#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// A blast that reaches a body.
struct zvBodyExplosiveImpact {
  Vec3 worldPosition;
  float impactForce = 0;
  ForceMode mode = ForceMode::Force;
  float explosionRadius = 0;
  float upwardModifier = 0;
  float damage = 0;
};

}  // namespace game
