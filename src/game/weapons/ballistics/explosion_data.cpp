#include "game/weapons/ballistics/explosion_data.h"

namespace game {

ZV_DESCRIBE(zvExplosionData, "zvWeapons") { ZV_FIELDS(explosionForce, explosionRange, upwardsModifier, forceMode); }

}  // namespace game
