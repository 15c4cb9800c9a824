#include "game/avatar/controllers/faps_desk_avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvFAPSDeskAvatarController, "") {}

}  // namespace game
