#include "game/environment/effects/paint_trail_renderer.h"

namespace game {

ZV_DESCRIBE(zvPaintTrailRenderer, "zvEffects") {}

}  // namespace game
