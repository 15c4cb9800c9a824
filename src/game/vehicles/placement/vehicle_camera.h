#pragma once

#include "engine/physics/queries.h"
#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

class zvCameraGrip;

/// The camera of a vehicle that the older frog drives from a seat placement: switched on with the seat, it orbits
/// `cameraFocus` at `viewDist`, turned by the look stick, swings behind the focus on Focus (or always, in drone
/// style), keeps 0.3 m from what blocks its view and can stand at fixed close-up points instead.
class zvVehicleCamera : public zvPlacementBehaviour {
  ZV_TYPE(zvVehicleCamera, zvPlacementBehaviour);

 public:
  static constexpr float kTiltRate = -40;     ///< Degrees a second at full look stick.
  static constexpr float kHeadingRate = 100;  ///< Degrees a second at full look stick.
  static constexpr float kAlignSeconds = 0.5f;
  static constexpr float kStickHeld = 0.1f;  ///< Length of the Move stick from which an alignment snaps.
  static constexpr float kReachedDegrees = 1;

  bool allowSwitchCamera = true;
  bool useWatchOnZoom = false;
  bool alwaysZoomed = false;
  float angleDelta = 40;  ///< Not read.
  Ref<SceneObject> cameraFocus;
  Ref<SceneObject> cameraZoomed;
  Ref<SceneObject> cameraZoomed2;
  bool useDroneControls = false;
  float startUpRot = 55;  ///< Degrees.
  float startTilt = 15;   ///< Degrees.
  float minXrot = -89;
  float maxXrot = 89;
  float viewUpRot = 55;  ///< Degrees about world up.
  float viewXRot = 0;    ///< Degrees about world x; negative raises the camera.
  float viewDist = 50;   ///< Metres.
  Vec3 viewVectorDefault{0, 0, 1};
  Vec3 trackPosition{0};
  LayerMask stopCameraLayers;
  Ref<RigidBody> followBody;
  float lastLook = 0;  ///< Game seconds.
  bool forceCamAlign = false;
  float askAlign = 0;  ///< Game seconds.
  bool useOverrideSoundLocation = false;
  Ref<zvFrogPlayer> hostFrog;
  Ref<zvCameraGrip> camGrip;
  bool alignToBody = false;
  bool lockToBody = false;  ///< Not read.
  float fixView = 0;        ///< Not read.
  float controlXAxis = 0;
  float controlYAxis = 0;
  float lookXAxis = 0;
  float lookYAxis = 0;
  bool useZoom = false;
  bool forceEasyCamera = false;
  float angleSpeed = 10;  ///< Not read.
  bool targetReached = false;
  bool allowPitch = true;
  bool allowYaw = true;

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) override;
  void DeactivateControls() { isControlled = false; }
  /// Zoom toggling and Focus, each physics step while controlled.
  void UpdateCameraControls();
  /// The camera's pose, late in each frame while controlled.
  void UpdateCamera();

 protected:
  void Created() override { SetUp(); }
  void PhysicsStep() override;
  void LateFrame() override;

  /// Which hits of the clearance ray count.
  virtual QueryTriggers ClearanceTriggers() const { return QueryTriggers::Default; }
  /// The point that the camera turns to.
  virtual Vec3 LookTarget() const { return trackPosition; }

 private:
  void SetUp();
  void Align(float now, float dt);
};

/// The helicopter's twin of the vehicle camera: its view passes through triggers, and it looks a little to the
/// side while the pilot's phone is open.
class zvHelicopterCamera : public zvVehicleCamera {
  ZV_TYPE(zvHelicopterCamera, zvVehicleCamera);

 public:
  static constexpr float kPhoneSideways = 2;  ///< Metres along the camera's right.

 protected:
  QueryTriggers ClearanceTriggers() const override { return QueryTriggers::Ignore; }
  Vec3 LookTarget() const override;
};

}  // namespace game
