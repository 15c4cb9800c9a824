#include "game/save/achievements/notification_object.h"

namespace game {

ZV_DESCRIBE(zvNotificationObject, "") {}

}  // namespace game
