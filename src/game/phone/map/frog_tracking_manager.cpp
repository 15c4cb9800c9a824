/*
 * Describes the frog tracking component under "zvOS" and lists no fields.
 */
#include "game/phone/map/frog_tracking_manager.h"

namespace game {

ZV_DESCRIBE(zvFrogTrackingManager, "zvOS") {}

}  // namespace game
