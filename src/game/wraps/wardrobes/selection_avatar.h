#pragma once

#include "game/npc/bots/bot_creation.h"
#include "game/prelude.h"

namespace game {

/// The avatar on a character-selection plinth, which starts in the selection controller.
class zvSelectionAvatar : public zvBotAvatar {
  ZV_TYPE(zvSelectionAvatar, zvBotAvatar);

 public:
  void Init() override;
};

}  // namespace game
