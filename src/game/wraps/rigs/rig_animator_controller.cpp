#include "game/wraps/rigs/rig_animator_controller.h"

namespace game {

ZV_DESCRIBE(zvRigAnimatorController, "zvWRAPS") {}

}  // namespace game
