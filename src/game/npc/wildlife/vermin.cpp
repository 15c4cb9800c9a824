/*
 * Describes two creature components and exposes HitByBlade on the skeleton.
 */
#include "game/npc/wildlife/vermin.h"

namespace game {

ZV_DESCRIBE(zvSkeleton, "zvNPC") { ZV_OPERATIONS(HitByBlade); }
ZV_DESCRIBE(zvRodent, "zvNPC") {}

}  // namespace game
