#pragma once

#include "game/camera/avatar/avatar_camera_input.h"
#include "game/camera/avatar/ray_cast_profile.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatarController;
class zvAvatarTargetingSystem;
class zvCameraComponent;
class zvCameraGrip;
class zvCameraZone;
class zvPlayer;

/// The player's control settings, as a camera uses them.
struct zvAvatarCameraSettings {
  float sensitivity = 0;
  float easyCamIntensity = 0;
  int selectedView = 0;
  bool useInvert = false;
};

/// The base of an avatar's camera behaviours. It moves its own object, which carries a camera component and a grip.
///
/// The engine does not drive it: its avatar's camera manager does, through the three `Process` calls.
class zvAvatarCameraController : public Component {
  ZV_TYPE(zvAvatarCameraController, Component);

 public:
  float viewDistance = 10;
  zvRayCastProfile rayCastProfile;

  zvAvatarCameraInput input;
  zvAvatarCameraSettings settings;
  Ref<zvCameraZone> cameraZoneOverride;  ///< While set, the zone poses the camera.
  bool forceFocus = false;               ///< The view is being swung back behind the avatar.

  Ref<zvCameraComponent> cameraComponent();
  bool hasCameraComponent() { return static_cast<bool>(cameraComponent()); }
  Ref<zvCameraGrip> grip();
  bool hasCameraZoneOverride() const { return static_cast<bool>(cameraZoneOverride); }

  virtual bool passiveTargeting() { return true; }
  /// Casts a ray through the middle of the view.
  virtual Vec3 aimPosition();
  virtual Vec3 camPosition() { return View()->Position(); }
  virtual Vec3 camForward() { return View()->Forward(); }
  virtual Vec3 camRight() { return View()->Right(); }
  virtual Vec3 camUp() { return View()->Up(); }

  virtual void Init() { inited = true; }
  /// Puts the camera on that player's part of the screen.
  virtual void SetPlayer(Ref<zvPlayer> player);
  /// Takes over the view of the controller before it.
  virtual void SyncInput(const zvAvatarCameraInput& previous);
  /// With an avatar controller, the view also turns to that avatar's target.
  virtual void Activate(Ref<zvAvatarController> avatarController);
  virtual void Deactivate();

  virtual void ProcessInput(Ref<zvPlayer> player) { CollectSavedData(player); }
  virtual void ProcessPhysics() { FollowZone(); }
  virtual void ProcessLateUpdate() { FollowZone(); }

  virtual void UpdateFromTargetSystem(zvAvatarTargetingSystem& targeting);

 protected:
  /// Reads the control settings, at most once a second.
  virtual void CollectSavedData(const Ref<zvPlayer>& player);
  void ReadSettings();
  /// Sets the look input, without inverting it.
  void CollectLook(const Ref<zvPlayer>& player);
  /// Notes where the camera and its target are, for the controller that comes next.
  void RecordPose(const Vec3& targetLocation);
  /// Aims the targeting system's ray, and takes the yaw and pitch that look along it.
  void TurnAlongRay(zvAvatarTargetingSystem& targeting, const Vec3& from, const Vec3& to);

  // The easy camera swings the view behind a moving avatar while the player does not steer it.

  virtual void ProcessEasyCamInput(const Ref<zvPlayer>& player);
  virtual float easycamStrength() const;
  virtual bool camInteractionActive() const;
  /// Call it once in each late frame, after the look input has been applied.
  virtual void ProjectEasyCam();

  bool inited = false;
  Vec3 savedTargetPosition;
  bool useSavedtargetPosition = false;  ///< The view has yet to turn to `savedTargetPosition`.
  zvLazyStopWatch lastLookTime;
  zvLazyStopWatch forceFocusTime;

 private:
  Ref<SceneObject> View();
  void FollowZone();
  /// Answers whether the swing goes on.
  bool ProjectForcedFocus();
  void StepView(float yaw, float maxDegrees);

  Ref<zvCameraComponent> _cameraComponent;
  Ref<zvCameraGrip> _grip;
  std::optional<zvStopWatch> _lastCollectDataTime;
};

}  // namespace game
