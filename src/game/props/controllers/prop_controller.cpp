#include "game/props/controllers/prop_controller.h"

#include "game/props/controllers/melee_prop_controller.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvPropController, "zvProps") { ZV_FIELDS(prop); }
ZV_DESCRIBE(zvMeleePropController, "zvProps") {}

}  // namespace game
