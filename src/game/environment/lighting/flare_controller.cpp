/*
 * Registers a marker component that has no fields or behaviour.
 */
#include "game/environment/lighting/flare_controller.h"

namespace game {

ZV_DESCRIBE(zvFlareController, "") {}

}  // namespace game
