#include "game/body/pose/blend_shape_controller.h"

namespace game {

ZV_DESCRIBE(zvBlendShapeController, "zvPose") {}

}  // namespace game
