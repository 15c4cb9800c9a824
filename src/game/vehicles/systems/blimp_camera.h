#pragma once

#include "engine/physics/queries.h"
#include "game/prelude.h"

namespace game {

class zvCameraGrip;
class zvPlayer;

/// The orbit shared by the older frog's vehicle cameras: how a camera at a heading and a tilt stands about a focus.
namespace zvVehicleOrbit {

/// Metres that a camera keeps from what blocks its view.
inline constexpr float kWallClearance = 0.3f;

/// Degrees about world up of the point behind `forward`, the heading from which a camera looks along it.
float HeadingBehind(const Vec3& forward);
/// The unit direction from the focus to a camera at `headingDegrees` about world up and `tiltDegrees` about world x.
Vec3 Direction(float headingDegrees, float tiltDegrees);
/// `wanted`, or the point short of the first thing on `layers` between `focus` and it: 0.3 m off that surface along
/// its normal, or 0.3 m from the focus toward `wanted` when the surface is that near.
Vec3 KeepClear(const Vec3& focus, const Vec3& wanted, LayerMask layers, QueryTriggers triggers);
/// Shows the player camera on `camera`'s object to `player`, above the frog's own.
void Show(const Ref<SceneObject>& camera, const Ref<zvPlayer>& player);
void Hide(const Ref<SceneObject>& camera);

}  // namespace zvVehicleOrbit

/// The orbit camera of the older frog's cars: it circles `cameraFocus` at `viewDist`, turned by the look stick,
/// swings behind the direction of travel a second after the player last looked (with the saved vehicle view 1), and
/// keeps 0.3 m from what blocks its view; with `useZoom` it stands at `cameraZoomed` instead.
class zvBlimpCamera : public Component {
  ZV_TYPE(zvBlimpCamera, Component);

 public:
  static constexpr float kTiltRate = -40;     ///< Degrees a second at full look stick.
  static constexpr float kHeadingRate = 100;  ///< Degrees a second at full look stick.
  static constexpr float kAlignDelay = 1;     ///< Seconds after the last look before the swing behind.
  static constexpr float kForcedTilt = -25;   ///< Degrees that a forced alignment tilts to.
  static constexpr float kForcedRate = 10;    ///< Of the remaining angle, each second.

  Ref<SceneObject> cameraFocus;
  Ref<SceneObject> cameraZoomed;
  bool useZoom = false;
  bool useWatchOnZoom = false;
  float startUpRot = 55;  ///< Degrees.
  float startTilt = 15;   ///< Degrees.
  float viewUpRot = 55;   ///< Degrees about world up.
  float viewXRot = 0;     ///< Degrees about world x; negative raises the camera.
  float minXrot = -89;
  float maxXrot = 89;
  float viewDist = 50;  ///< Metres.
  Vec3 viewVectorDefault{0, 0, 1};
  Vec3 trackPosition{0};
  LayerMask stopCameraLayers;
  Ref<RigidBody> followBody;
  float lastLook = 0;  ///< Game seconds.
  bool forceCamAlign = false;
  float askAlign = 0;  ///< Game seconds.
  Ref<zvCameraGrip> camGrip;
  float controlXAxis = 0;
  float controlYAxis = 0;
  float lookXAxis = 0;
  float lookYAxis = 0;
  float zoomChange = 0;
  bool useOverrideSoundLocation = false;  ///< Not read.
  int player = 0;                         ///< Not read.
  float fixView = 0;                      ///< Not read.

  /// Moves the camera for this frame, from the input of `controls`.
  void UpdateCamera(const Ref<zvPlayer>& controls);
  // The player-number forms do nothing.
  void UpdateCamera(int /*playerNumber*/) {}
  void UpdateCameraControls(const Ref<zvPlayer>& /*controls*/) {}
  void UpdateCameraControls(int /*playerNumber*/) {}

 protected:
  void Created() override;

 private:
  void Align(float dt, float now, bool vehicleView);
};

}  // namespace game
