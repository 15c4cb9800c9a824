/*
 * Registers the sprite text component without any fields or operations.
 */
#include "game/ui/text_display_sprites.h"

namespace game {

ZV_DESCRIBE(TextDisplaySprites, "") {}

}  // namespace game
