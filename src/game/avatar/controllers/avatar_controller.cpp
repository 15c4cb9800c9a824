#include "game/avatar/controllers/avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvAvatarController, "zvIPACS") {}

}  // namespace game
