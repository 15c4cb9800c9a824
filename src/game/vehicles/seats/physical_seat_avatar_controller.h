#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// A seat inside a body that its avatar rolls or pushes. Only its way out is there yet, and only limp.
// TODO(physical seats): the torque and horn controllables, the crash, the focus point, and the way out through
// "vehicle_exit_controller" at `exitVehiclePosition`, with the body's velocity.
class zvPhysicalSeatAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvPhysicalSeatAvatarController, zvSeatedAvatarController);

 public:
  Ref<RigidBody> targetBody;  ///< The body the seat belongs to.
  Ref<SceneObject> avatarFocusTarget;
};

}  // namespace game
