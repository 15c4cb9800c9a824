#pragma once

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/prelude.h"

namespace game {

class zvAvatarTarget;

/// One style of view: how far behind the avatar the camera is, and how far over its shoulder, in metres.
struct zvCameraViewSettings {
  ZV_STRUCT(zvCameraViewSettings);

  float strafeViewDistance = 0;
  float strafeViewOffset = 0;
  float viewDistance = 9;
  float viewOffset = 0;
};

/// Where a projection puts the camera.
struct zvCalculatedCameraPosition {
  Vec3 position;
  Vec3 targetPosition;  ///< What it looks at.
  Vec3 trackPosition;   ///< The shoulder point that it orbits.
  Vec3 offset;          ///< From the tracked point to the shoulder point.
  Vec3 up;
  Vec3 look;
};

/// The third-person camera of an avatar on foot: it orbits by the look input, and keeps out of walls.
class zvFollowTargetAvatarCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvFollowTargetAvatarCameraController, zvAvatarCameraController);

 public:
  int selectedCameraSettings = 0;
  zvCameraViewSettings defaultCameraViewSettings;  ///< Used when the list is empty.
  List<zvCameraViewSettings> cameraViewSettingsList;
  float offsetStrafeAngle = 5;
  float startYaw = 55;
  float startPitch = 15;
  Ref<zvAvatarTarget> avatarTarget;  ///< The first among its children when empty.
  float sphereCastRadius = 0.3f;
  float sideCastRadius = 0.1f;

  const zvCameraViewSettings& currentCameraSettings();
  void ToggleViewStyle();

  void Init() override;
  void SyncInput(const zvAvatarCameraInput& previous) override;
  void ProcessInput(Ref<zvPlayer> player) override;
  void ProcessPhysics() override;
  void ProcessLateUpdate() override;

 protected:
  void CheckCameraViewSettings();
  void CollectInput(const Ref<zvPlayer>& player);
  /// Turns the view, once, to the target that the avatar had when this camera was activated.
  void RecalculateTargeting();
  zvCalculatedCameraPosition UpdateCameraProjection();

 private:
  void ApplyLook();
  void ApplyViewStyle();
  void ClampPitch();
  /// Brings the camera in before the first body on the line from the shoulder point to it.
  Vec3 KeepInSight(const Vec3& shoulder, const Vec3& position) const;
};

}  // namespace game
