#include "game/body/pose/body_position.h"

namespace game {

ZV_DESCRIBE(zvBodyPosition, "") {}

}  // namespace game
