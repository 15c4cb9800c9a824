#include "game/phone/map/moon_safe_zone.h"

namespace game {

ZV_DESCRIBE(zvMoonSafeZone, "zvOS") {}

}  // namespace game
