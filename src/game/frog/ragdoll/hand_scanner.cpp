#include "game/frog/ragdoll/hand_scanner.h"

namespace game {

ZV_DESCRIBE(zvFrogHandScanner, "zvCharacter") {}

}  // namespace game
