#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace game {

// TODO(vehicles): the horn controllable's fields, hooks and `SoundHorn`; the car seat only finds it.
/// Sounds the vehicle's horn on Attack, higher or lower by the stick.
class zvHornAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvHornAvatarControllable, zvAvatarControllable);
};

}  // namespace game
