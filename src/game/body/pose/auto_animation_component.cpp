#include "game/body/pose/auto_animation_component.h"

namespace game {

ZV_DESCRIBE(zvAutoAnimationComponent, "") {}

}  // namespace game
