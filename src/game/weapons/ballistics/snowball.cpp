/*
 * Describes the snowball component, with its radius as the listed field.
 */
#include "game/weapons/ballistics/snowball.h"

namespace game {

ZV_DESCRIBE(zvSnowBall, "zvBallistics") { ZV_FIELDS(radius); }

}  // namespace game
