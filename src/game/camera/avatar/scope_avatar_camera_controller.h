#pragma once

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatarTarget;

/// The camera of an aimed, magnified view. Whatever carries it moves its object; the look input turns a direction
/// that it offers the avatar as its forward axis, with the aim point taken when it was switched to. A toggle steps
/// through its magnifications.
class zvScopeAvatarCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvScopeAvatarCameraController, zvAvatarCameraController);

 public:
  bool useMagnifications = false;
  List<float> magnifications;
  int currentMagnification = 0;      ///< Index into `magnifications`; kept from one use to the next.
  Ref<zvAvatarTarget> avatarTarget;  ///< Kept on the aim point.
  Vec3 targetLook{0};                ///< The direction offered, from the camera toward what it looks at.
  Vec3 targetPosition{0};            ///< The aim point.
  Ref<SceneObject> focusTransform;   ///< Its own object when empty.
  float pitchInputFactor = 10;       ///< Degrees a second for each unit of look.
  float yawInputFactor = 10;
  bool inUse = false;  ///< From the first input step after it was switched to, until it is switched away.

  bool passiveTargeting() override { return false; }
  Vec3 aimPosition() override { return targetPosition; }
  Vec3 camPosition() override { return Owner()->Position(); }
  Vec3 camForward() override { return targetLook; }

  void Init() override;
  void Deactivate() override;
  void SyncInput(const zvAvatarCameraInput& previous) override { Base::SyncInput(previous); }
  void ProcessInput(Ref<zvPlayer> player) override;
  void ProcessPhysics() override;
  void ProcessLateUpdate() override;
  void UpdateFromTargetSystem(zvAvatarTargetingSystem& targeting) override;

  void ToggleMagnificationValue();
  void ResolveMagnification();

 protected:
  void CollectInput(const Ref<zvPlayer>& player);

 private:
  std::optional<zvStopWatch> _lastCollectDataTime;
};

/// A scope that sits on an anchor, as a vehicle's inside view does: the look turns it a little way and it springs
/// back a second after the looking stops.
class zvExamineAvatarCameraController : public zvScopeAvatarCameraController {
  ZV_TYPE(zvExamineAvatarCameraController, zvScopeAvatarCameraController);

 public:
  Ref<SceneObject> zoomTarget;  ///< The anchor; without it the camera is a plain scope.
  float zoomPitch = 0;          ///< Degrees.
  float zoomPitchTarget = 0;
  float zoomYaw = 0;
  float zoomYawTarget = 0;
  bool lerpPitch = false;
  bool lerpYaw = false;
  float maxPitch = 30;
  float maxYaw = 30;
  float lastInteraction = 0;  ///< Game seconds.

  void ProcessInput(Ref<zvPlayer> player) override;
  void ProcessLateUpdate() override;
};

}  // namespace game
