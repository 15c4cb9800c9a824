#include "game/body/pose/rig_ik_controller.h"

namespace game {

ZV_DESCRIBE(zvRigIKController, "") {}

}  // namespace game
