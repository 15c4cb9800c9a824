#pragma once

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/prelude.h"

namespace game {

class zvAvatarTarget;

/// A camera that stays where the scene or its mount puts it. The look input is only left in its record.
class zvFixedAvatarCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvFixedAvatarCameraController, zvAvatarCameraController);

 public:
  Ref<zvAvatarTarget> avatarTarget;  ///< The first among its children when empty.

  void Init() override;
  void ProcessInput(Ref<zvPlayer> player) override;
  void ProcessPhysics() override;
  void ProcessLateUpdate() override;
};

/// The view through a telescope, whose mount reads the look input and turns it. It hands no pose on.
class zvTelescopeAvatarCameraController : public zvFixedAvatarCameraController {
  ZV_TYPE(zvTelescopeAvatarCameraController, zvFixedAvatarCameraController);

 public:
  void ProcessPhysics() override {}
};

/// The view of an arena, which camera zones do not take over.
class zvArenaCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvArenaCameraController, zvAvatarCameraController);

 public:
  void Activate(Ref<zvAvatarController> avatarController) override;
  void Deactivate() override;
  void ProcessLateUpdate() override;
};

}  // namespace game
