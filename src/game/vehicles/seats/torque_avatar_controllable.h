#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace game {

// TODO(vehicles): the torque controllable's fields, hooks and `UpdateTorque`; the car seat only finds it.
/// Rolls a ball-like vehicle by the stick, and makes it jump.
class zvTorqueAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvTorqueAvatarControllable, zvAvatarControllable);
};

}  // namespace game
