#pragma once

#include "game/prelude.h"
#include "game/weapons/ballistics/explosion_data.h"

namespace game {

/// One explosion, as it is told to those it reaches.
struct zvExplosionImpact {
  Ref<zvExplosionData> data;
  Vec3 position;
  Quat rotation = kIdentity;

  // TODO(weapons): explosionSoundRange.
  float explosionForce() const { return data->explosionForce; }
  float explosionRange() const { return data->explosionRange; }
  float upwardsModifier() const { return data->upwardsModifier; }
  ForceMode forceMode() const { return data->forceMode; }
};

/// What an explosion can reach and hurt.
class zvIExplosive {
 public:
  virtual ~zvIExplosive() = default;
  virtual void ExplosiveImpact(const zvExplosionImpact& impact) = 0;
};

}  // namespace game
