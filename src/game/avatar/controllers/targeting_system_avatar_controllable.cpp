#include "game/avatar/controllers/targeting_system_avatar_controllable.h"

namespace game {

ZV_DESCRIBE(zvTargetingSystemAvatarControllable, "zvIPACS") { ZV_FIELDS(maxClipDistance, minClipDistance); }

}  // namespace game
