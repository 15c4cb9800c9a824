#include "game/frog/character/character_bumper.h"

#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(zvCharacterBumper, "zvCharacter") { ZV_FIELDS(frogPlayer); }

}  // namespace game
