#include "game/wraps/rigs/character_rig.h"

namespace game {

ZV_DESCRIBE(zvCharacterRig, "zvWRAPS") {}

}  // namespace game
