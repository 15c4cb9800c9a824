#include "game/core/objects/interaction_focus.h"

namespace game {

ZV_DESCRIBE(zvInteractionFocus, "") {}

}  // namespace game
