#pragma once

#include "game/prelude.h"

namespace game {

class zvCameraRenderer;
class zvFrogPlayer;
class zvPlayer;

/// The older frog's own third-person camera, which orbits its focus, keeps off the ground and walls, and can swing
/// behind the running frog.
class zvFollowCamera : public Component {
  ZV_TYPE(zvFollowCamera, Component);

 public:
  Vec3 targetPosition{0};            ///< The computed camera position.
  Ref<SceneObject> lookAtTransform;  ///< The focus that the camera orbits; without it nothing is computed.
  float zoomFactor = 0;              ///< Not read.
  LayerMask cameraWallLayers;        ///< Of every cast of the camera.
  bool useInvert = true;             ///< Overwritten each late frame from the player's setting.
  float startUpRot = 55;             ///< Degrees of orbit at the start.
  float startTilt = 15;              ///< Degrees of height at the start.
  bool useRightShoulder = true;      ///< The side of the strafe offset.
  float viewUpRot = 55;              ///< Degrees: the compass bearing from the orbit point to the camera.
  float viewXRot = 0;                ///< Degrees; negative raises the camera.
  float viewDist = 10;               ///< Metres; recomputed each frame, holding the final distance afterwards.
  Vec3 viewVectorDefault{0, 0, 1};   ///< The unturned view direction; reset every frame.
  float xtraCamHeight = 0;           ///< Metres; has no effect.
  Vec3 cameraOffset{0};              ///< Metres: the current shoulder offset of the orbit point.
  Vec3 trackPosition{0};             ///< The orbit point: the focus plus the shoulder offset.
  Ref<Camera> myCamera;              ///< Not read.
  bool useLateUpdate = false;        ///< The late step computes the view; cleared when the frog dies.
  Ref<zvFrogPlayer> frogPlayer;      ///< Found upward when empty.
  float scaleFactor = 1;             ///< Distance multiplier.
  bool fixedToHead = false;          ///< Pinned to the frog's eye centre.
  Vec3 movementDirection{0, 0, 1};   ///< Written by the frog's controls.
  float scopeFactor = 1;             ///< Look-rate multiplier while zoomed.
  float lastLook = 0;                ///< Game seconds of the last look input or strafe.
  bool forceCamAlign = false;        ///< A turn behind the frog's gaze is running.
  float askAlign = 0;                ///< Game seconds at which it was asked for.
  Ref<SceneObject> watchTransform;   ///< What the camera watches once the frog has died.
  float controlXAxis = 0;            ///< Move input of the frame.
  float controlYAxis = 0;
  float lookXAxis = 0;  ///< Look input of the frame, times sensitivity.
  float lookYAxis = 0;
  float fixView = 0;     ///< Close-view factor of the frame.
  float zoomChange = 0;  ///< Zoom of the frame, 0 to 1.
  bool isStrafing = false;
  bool isShooting = false;
  float mSpeed = 0;                       ///< Not read.
  float lastKeyDirectionalPressTime = 0;  ///< Not read.
  bool replaceCameraTranform = false;     ///< Pinned to `replaceTransform`.
  Ref<SceneObject> replaceTransform;
  bool overriden = false;  ///< Not read here.
  Ref<zvCameraRenderer> cameraRenderer;
  int cameraChecks = 0;  ///< Attempts made to find the renderer.
  bool inited = false;

  void Init();
  /// The frog died: from now on the camera stays and watches its head.
  void KillFrog();
  void UpdateCamera() { calculateProjection(); }
  void ForceUpdate() { calculateProjection(); }
  void SetViewUpRot(float angle) { viewUpRot = angle; }
  void SetViewXRot(float angle) { viewXRot = angle; }
  void SetScale(float factor) { scaleFactor = factor; }
  void SetCameraToTrans(const Ref<SceneObject>& transform);
  void SetCameraToHead() { fixedToHead = true; }
  void RevertCamera() { fixedToHead = replaceCameraTranform = false; }
  void overrideCam() { overriden = true; }
  void reset() { overriden = false; }
  /// Looks the renderer up on its object, at most ten times in all.
  void CheckCameraRenderer();
  void calculateProjection();

 protected:
  void Started() override { Init(); }
  void PhysicsStep() override;
  void LateFrame() override;

 private:
  /// The frog's player and number, or the universal player as user 1.
  Ref<zvPlayer> ControllingPlayer(int& user);
  /// Brings the camera in near the ground and never lower than a little above it.
  void KeepOffGround();
  void KeepOffWalls(bool easyMode);
  void KeepInSight();
  Ref<SceneObject> EyeCenter();
};

}  // namespace game
