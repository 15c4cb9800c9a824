#include "game/props/carried/frog_item_placement.h"

#include "game/frog/player/limb_placer.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvFrogItemPlacement, "zvInteraction") { ZV_FIELDS(leadLimb); }

}  // namespace game::zvInteraction
