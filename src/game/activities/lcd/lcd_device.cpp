#include "game/activities/lcd/lcd_device.h"

namespace game {

ZV_DESCRIBE(zvLCDDevice, "zvLCD") {}

}  // namespace game
