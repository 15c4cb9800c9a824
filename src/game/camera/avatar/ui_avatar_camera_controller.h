#pragma once

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/prelude.h"

namespace game {

class zvAvatarTarget;

/// The close camera of a screen that shows the avatar beside a menu. A finger dragged over the menu's view turns it
/// about the avatar, within its limits; sticks and the mouse's look do not.
class zvUIAvatarCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvUIAvatarCameraController, zvAvatarCameraController);

 public:
  Ref<zvAvatarTarget> avatarTarget;  ///< The point tracked.
  float startYaw = 55;               ///< Degrees, given at every activation.
  float startPitch = 15;
  float viewDist = 3.5f;  ///< Metres.
  float maxPitch = 15;
  float minPitch = -15;
  bool useYawLimits = false;
  float maxYaw = 15;
  float minYaw = -15;
  float horizontalOffset = 0;  ///< Metres that the look point shifts to the camera's left.

  void Init() override { Base::Init(); }
  void SetPlayer(Ref<zvPlayer> player) override { Base::SetPlayer(player); }
  void Activate(Ref<zvAvatarController> avatarController) override;
  void ProcessInput(Ref<zvPlayer> player) override;
  void ProcessLateUpdate() override;

 protected:
  void CollectInput(const Ref<zvPlayer>& player);
};

/// The wardrobe's camera: the interface camera under another name.
class zvWardrobeAvatarCameraController : public zvUIAvatarCameraController {
  ZV_TYPE(zvWardrobeAvatarCameraController, zvUIAvatarCameraController);
};

}  // namespace game
