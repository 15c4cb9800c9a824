#include "game/frog/character/character_interaction.h"

#include "engine/physics/rigid_body.h"
#include "game/props/carried/frog_carried_item.h"

namespace game {

ZV_DESCRIBE(zvCharacterInteraction, "zvCharacter") {}

}  // namespace game
