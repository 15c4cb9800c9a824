#include "game/frog/character/character_controls.h"

namespace game {

ZV_DESCRIBE(zvCharacterControls, "zvCharacter") {}

}  // namespace game
