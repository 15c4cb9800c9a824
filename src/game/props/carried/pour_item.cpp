/*
 * Registers two component types with empty descriptions, listing no fields.
 */
#include "game/props/carried/pour_item.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvPourItem, "zvInteraction") {}
ZV_DESCRIBE(zvSprayItem, "zvInteraction") {}

}  // namespace game::zvInteraction
