#include "game/wraps/worn/wraps_control_override.h"

namespace game {

ZV_DESCRIBE(zvWRAPSControlOverride, "zvWRAPS") {}

}  // namespace game
