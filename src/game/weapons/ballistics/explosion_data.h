#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// Describes one kind of explosion.
class zvExplosionData : public DataAsset {
  ZV_TYPE(zvExplosionData, DataAsset);

 public:
  // TODO(weapons): sound, visual, detection and damage.
  float explosionForce = 100;
  float explosionRange = 10;  ///< Metres.
  float upwardsModifier = 1;
  ForceMode forceMode = ForceMode::Impulse;
};

}  // namespace game
