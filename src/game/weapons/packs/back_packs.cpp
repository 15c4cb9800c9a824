#include "game/weapons/packs/back_packs.h"

namespace game {

ZV_DESCRIBE(zvJetPack, "zvWeapons") {}

ZV_DESCRIBE(zvBalloonPack, "zvWeapons") {}

}  // namespace game
