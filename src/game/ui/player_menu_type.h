#pragma once

#include "game/prelude.h"

namespace game {

/// The kind of menu that a scene gives its players.
ZV_ENUM(zvPlayerMenuType, NONE, PHONE, INGAME, CHARACTER_SELECT, PARTY, GAMES, LOCKDOWN);

}  // namespace game
