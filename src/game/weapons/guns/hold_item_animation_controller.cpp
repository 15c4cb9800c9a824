#include "game/weapons/guns/hold_item_animation_controller.h"

namespace game {

ZV_DESCRIBE(zvHoldItemAnimationController, "zvWeapons") { ZV_FIELDS(impactRadius, impactReach, impactStrength); }

}  // namespace game
