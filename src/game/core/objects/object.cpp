#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvObject, "") {}

}  // namespace game
