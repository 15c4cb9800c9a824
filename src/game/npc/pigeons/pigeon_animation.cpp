/*
 * Describes the pigeon component without listing fields or operations for it.
 */
#include "game/npc/pigeons/pigeon_animation.h"

namespace game {

ZV_DESCRIBE(zvPigeonAnimation, "zvNPC") {}

}  // namespace game
