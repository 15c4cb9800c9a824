#include "game/props/launch_prop_item_controller.h"

namespace game {

ZV_DESCRIBE(zvLaunchPropItemController, "zvProp") {}

}  // namespace game
