#include "game/weapons/ballistics/fixing_projectile_component.h"

namespace game {

ZV_DESCRIBE(zvFixingProjectileComponent, "zvBallistics") {}

}  // namespace game
