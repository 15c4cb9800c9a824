#include "game/save/achievements/achievement_object.h"

namespace game {

ZV_DESCRIBE(zvAchievementObject, "") {}

}  // namespace game
