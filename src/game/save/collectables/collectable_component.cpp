#include "game/save/collectables/collectable_component.h"

namespace game {

ZV_DESCRIBE(zvCollectableComponent, "") {}

}  // namespace game
