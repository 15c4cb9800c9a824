#include "game/avatar/entities/ipacs_avatar_profile.h"

namespace game {

ZV_DESCRIBE(zvIPACSAvatarProfile, "zvIPACS") {}

}  // namespace game
