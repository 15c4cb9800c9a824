#pragma once

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatarTarget;

/// The two views of a vehicle's camera.
ZV_ENUM(zvVehicleCameraState, FOLLOW = 0, INSIDE = 1);

/// One view in a vehicle camera's list of styles.
struct zvCameraControlStyle {
  ZV_STRUCT(zvCameraControlStyle);

  zvVehicleCameraState cameraState = zvVehicleCameraState::FOLLOW;
  Ref<SceneObject> target;  ///< The inside view's anchor, or the chase view's target.
  float FOV = 55;
  float maxPitch = 30;
  float maxYaw = 30;
  float viewDistance = 10;  ///< Metres behind, for a chase view.
};

/// The camera of an avatar that drives: a chase view at a fixed distance, and an inside view that looks a little way
/// around and springs back.
class zvFollowVehicleAvatarCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvFollowVehicleAvatarCameraController, zvAvatarCameraController);

 public:
  Ref<zvAvatarTarget> avatarTarget;  ///< The first among its children when empty.
  Vec3 cameraOffset{0};              ///< From the tracked point to the look point; it shrinks away.
  float sideClipCastRadius = 0.1f;
  float behindClipCastRadius = 0.2f;
  zvVehicleCameraState cameraState = zvVehicleCameraState::FOLLOW;
  Ref<SceneObject> viewTarget;
  Ref<SceneObject> zoomTarget;  ///< The inside view's anchor; without it there is only the chase view.
  float zoomFOV = 70;
  float zoomPitch = 0;
  float zoomPitchTarget = 0;
  float zoomYaw = 0;
  float zoomYawTarget = 0;
  bool lerpPitch = false;
  bool lerpYaw = false;
  float startFOV = 55;
  float maxPitch = 30;
  float maxYaw = 30;
  float lastInteraction = 0;  ///< Game seconds.
  bool useCameraList = false;
  int currentStyle = 0;
  int lastStyle = -1;
  List<zvCameraControlStyle> cameraStyles;

  void Init() override;
  void SetPlayer(Ref<zvPlayer> player) override { Base::SetPlayer(player); }
  void SyncInput(const zvAvatarCameraInput& previous) override;
  void ProcessInput(Ref<zvPlayer> player) override;
  void ProcessPhysics() override;
  void ProcessLateUpdate() override;
  void UpdateCameraStyle();

 protected:
  void CollectSavedData(const Ref<zvPlayer>& player) override;
  void CollectInput(const Ref<zvPlayer>& player);

 private:
  void UpdateCameraProjection();
  void UpdateCameraInside();
  /// Moves a chase camera in along its view line to the first contact with the vehicle it hangs on.
  Vec3 KeepOutOfVehicle(const Vec3& look, const Vec3& position) const;

  std::optional<zvStopWatch> _lastCollectDataTime;
};

/// A drone's camera: a vehicle camera under another name.
class zvDroneAvatarCameraController : public zvFollowVehicleAvatarCameraController {
  ZV_TYPE(zvDroneAvatarCameraController, zvFollowVehicleAvatarCameraController);
};

}  // namespace game
