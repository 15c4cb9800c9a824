#include "game/body/ragdoll_controller.h"

namespace game {

ZV_DESCRIBE(zvRagdollController, "zvCharacter") {}

}  // namespace game
