#include "game/vehicles/seats/horn_avatar_controllable.h"

namespace game {

ZV_DESCRIBE(zvHornAvatarControllable, "zvVehicle") {}

}  // namespace game
