#include "game/frog/character/character_animation_frog.h"

namespace game {

ZV_DESCRIBE(zvCharacterAnimationFrog, "zvCharacter") { ZV_FIELDS(savedExpression); }

void zvCharacterAnimationFrog::PlayExpression(int id, bool replaceSaved) {
  standStyle = id;
  isStanding = true;
  if (replaceSaved) savedExpression = id;
}

}  // namespace game
