/*
 * Sets the controller override before the bot's own initialisation, which therefore runs with it
 * in place.
 */
#include "game/wraps/wardrobes/selection_avatar.h"

#include "game/avatar/controllers/controller_ids.h"

namespace game {

ZV_DESCRIBE(zvSelectionAvatar, "zvWRAPS") {}

void zvSelectionAvatar::Init() {
  overrideAvatarControlType = kSelectionController;
  zvBotAvatar::Init();
}

}  // namespace game
