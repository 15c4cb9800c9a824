#include "game/avatar/entities/ipacs_avatar_mutation.h"

namespace game {

ZV_DESCRIBE(zvIPACSAvatarMutation, "zvIPACS") {}

}  // namespace game
