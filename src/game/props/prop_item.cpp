#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvPropItem, "") {}

}  // namespace game
