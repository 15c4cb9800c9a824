#include "game/legacy/pin_hole_transition.h"

namespace game {

ZV_DESCRIBE(zvPinHoleTransition, "zvLegacy") {}

}  // namespace game
