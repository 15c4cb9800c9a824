#include "game/props/faps/faps_portable_controller.h"

namespace game {

ZV_DESCRIBE(zvFAPSPortableController, "zvFAPS") {}

}  // namespace game
