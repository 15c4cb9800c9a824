#pragma once

#include "game/prelude.h"
#include "game/weapons/ballistics/explosion_data.h"

namespace game {

class zvObject;

/// One explosion, as it is told to those it reaches.
struct zvExplosionImpact {
  Ref<zvExplosionData> data;
  Vec3 position{0};
  Quat rotation = kIdentity;

  float explosionSoundRange() const { return data->explosionSoundRange; }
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

/// One world object that an explosion reaches.
struct zvExplosionTarget {
  int objId = -1;
  Ref<zvObject> obj;
  zvExplosionImpact impact;
};

}  // namespace game
