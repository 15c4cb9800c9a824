#include "game/body/pose/character_face.h"

namespace game {

ZV_DESCRIBE(zvCharacterFace, "zvPose") {}

}  // namespace game
