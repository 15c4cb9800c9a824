#include "game/body/pose/character_eye.h"

namespace game {

ZV_DESCRIBE(zvCharacterEye, "zvPose") {}

}  // namespace game
