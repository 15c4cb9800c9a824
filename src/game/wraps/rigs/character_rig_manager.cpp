#include "game/wraps/rigs/character_rig_manager.h"

namespace game {

ZV_DESCRIBE(zvCharacterRigManager, "zvWRAPS") { ZV_FIELDS(creatureType); }

}  // namespace game
