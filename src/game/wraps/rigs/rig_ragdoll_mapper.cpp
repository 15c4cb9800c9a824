#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvRigRagdollMapper, "zvWRAPS") {}

}  // namespace game
