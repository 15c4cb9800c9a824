#include "game/vehicles/seats/physical_seat_avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvPhysicalSeatAvatarController, "zvCharacter") { ZV_FIELDS(targetBody, avatarFocusTarget); }

}  // namespace game
