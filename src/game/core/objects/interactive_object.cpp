#include "game/core/objects/interactive_object.h"

namespace game {

ZV_DESCRIBE(zvInteractiveObject, "") {}

}  // namespace game
