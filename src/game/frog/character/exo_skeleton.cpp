#include "game/frog/character/exo_skeleton.h"

namespace game {

ZV_DESCRIBE(zvExoSkeleton, "zvCharacter") {}

}  // namespace game
