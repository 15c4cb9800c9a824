#include "game/avatar/controllers/seated_avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvSeatedAvatarController, "zvIPACS") {}

}  // namespace game
