#include "game/vehicles/seats/torque_avatar_controllable.h"

namespace game {

ZV_DESCRIBE(zvTorqueAvatarControllable, "zvVehicle") {}

}  // namespace game
