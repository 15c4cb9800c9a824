/*
 * Describes the fields of the aiming ray under "zvCamera".
 */
#include "game/camera/avatar/ray_cast_profile.h"

namespace game {

ZV_DESCRIBE(zvRayCastProfile, "zvCamera") { ZV_FIELDS(pos, dir, targetLayers, minClipDistance, maxClipDistance); }

}  // namespace game
