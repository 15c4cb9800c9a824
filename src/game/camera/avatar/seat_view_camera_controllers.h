#pragma once

#include "game/camera/avatar/fixed_avatar_camera_controller.h"
#include "game/prelude.h"

namespace game {

/// The view that a telescope seat hands its player, looking where the scope's mount points it.
// TODO(zoom cameras): the zoom onto a target; until then it stays where its mount holds it.
class zvZoomTargetAvatarCameraController : public zvFixedAvatarCameraController {
  ZV_TYPE(zvZoomTargetAvatarCameraController, zvFixedAvatarCameraController);
};

/// The view over the ground around a desk, where the desk's items are placed.
// TODO(zone cameras): the view of a zone; until then it stays where the desk holds it.
class zvZoneViewAvatarCameraController : public zvFixedAvatarCameraController {
  ZV_TYPE(zvZoneViewAvatarCameraController, zvFixedAvatarCameraController);
};

}  // namespace game
