#include "game/environment/water/water_surface.h"

namespace game {

ZV_DESCRIBE(WaterSurface, "") { ZV_FIELDS(quality, reflectionLayers); }

}  // namespace game
