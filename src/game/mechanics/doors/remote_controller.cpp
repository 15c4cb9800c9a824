#include "game/mechanics/doors/remote_controller.h"

namespace game {

ZV_DESCRIBE(zvRemoteController, "zvMechanics") {}

}  // namespace game
