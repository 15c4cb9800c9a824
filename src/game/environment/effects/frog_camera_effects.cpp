#include "game/environment/effects/frog_camera_effects.h"

namespace game {

ZV_DESCRIBE(zvFrogOverrideCameraRenderEffect, "zvEffects") {}

}  // namespace game
