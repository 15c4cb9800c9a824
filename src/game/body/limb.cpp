#include "game/body/limb.h"

namespace game {

ZV_DESCRIBE(zvLimb, "zvCharacter") {}

}  // namespace game
