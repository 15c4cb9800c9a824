#include "game/phone/os_base.h"

namespace game {

ZV_DESCRIBE(zvOSBase, "") {}

}  // namespace game
