#include "game/avatar/controllers/avatar_controller_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarControllerManager, "zvIPACS") {}

}  // namespace game
