#include "game/environment/effects/emitter_manager.h"

namespace game {

ZV_DESCRIBE(zvEmitterManager, "") {}

}  // namespace game
