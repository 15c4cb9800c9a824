#include "game/phone/v_os.h"

namespace game {

ZV_DESCRIBE(zvvOS, "") {}

}  // namespace game
