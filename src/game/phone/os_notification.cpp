#include "game/phone/os_notification.h"

namespace game {

ZV_DESCRIBE(zvOSNotification, "") {}

}  // namespace game
