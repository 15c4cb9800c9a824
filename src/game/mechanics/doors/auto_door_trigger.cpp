#include "game/mechanics/doors/auto_door_trigger.h"

namespace game {

ZV_DESCRIBE(zvAutoDoorTrigger, "zvMechanics") { ZV_FIELDS(isEnabled); }

}  // namespace game
