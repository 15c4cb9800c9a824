#include "game/legacy/death_trigger.h"

namespace game {

ZV_DESCRIBE(zvDeathTrigger, "zvDepreciated") { ZV_FIELDS(isLive); }

}  // namespace game
