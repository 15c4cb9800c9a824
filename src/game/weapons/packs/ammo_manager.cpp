#include "game/weapons/packs/ammo_manager.h"

#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(zvAmmoManager, "zvWeapons") { ZV_FIELDS(frog); }

}  // namespace game
