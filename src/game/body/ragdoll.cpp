#include "game/body/ragdoll.h"

namespace game {

ZV_DESCRIBE(zvRagdoll, "zvCharacter") {}

}  // namespace game
