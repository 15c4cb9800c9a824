#pragma once

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/prelude.h"

namespace game {

class zvAvatarTarget;

/// The camera of a mounted device. It rides the device and never turns itself: the look input steers an aim point
/// 100 m ahead, and the zoom input narrows the view.
class zvTurretAvatarCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvTurretAvatarCameraController, zvAvatarCameraController);

 public:
  static constexpr float kAimDistance = 100;  ///< Metres from the focus point to the aim point.

  Ref<zvAvatarTarget> avatarTarget;  ///< Kept on the aim point; the first among its children when empty.
  float minMagnification = 1;
  float maxMagnification = 40;
  Vec3 targetPosition{0};           ///< The aim point.
  Ref<SceneObject> focusTransform;  ///< Where the aim is measured from; its own object when empty.
  bool inUse = false;               ///< The first input step has taken the aim from the camera. Never cleared.

  void Init() override;
  void SetPlayer(Ref<zvPlayer> player) override;
  void SyncInput(const zvAvatarCameraInput& previous) override { Base::SyncInput(previous); }
  void ProcessInput(Ref<zvPlayer> player) override;
  void ProcessPhysics() override;
  void ProcessLateUpdate() override;
};

/// A cannon's camera: the turret's under another name.
class zvCannonAvatarCameraController : public zvTurretAvatarCameraController {
  ZV_TYPE(zvCannonAvatarCameraController, zvTurretAvatarCameraController);
};

/// The view that a telescope seat hands its player: the turret's, zooming with the wheel or the triggers.
class zvZoomTargetAvatarCameraController : public zvTurretAvatarCameraController {
  ZV_TYPE(zvZoomTargetAvatarCameraController, zvTurretAvatarCameraController);
};

}  // namespace game
