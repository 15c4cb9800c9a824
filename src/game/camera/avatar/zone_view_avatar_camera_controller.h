#pragma once

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/prelude.h"

namespace game {

/// An overview that orbits a place from above. The horizontal look turns it about the place; the vertical one moves it
/// along a zoom curve from close and low to far and steep. Its look point glides after the place.
class zvZoneViewAvatarCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvZoneViewAvatarCameraController, zvAvatarCameraController);

 public:
  Ref<SceneObject> viewTarget;  ///< The place looked at.
  float minDist = 10;           ///< Metres, at the near end of the curve.
  float maxDist = 60;           ///< Metres, at the far end.
  float minPitch = 25;          ///< Degrees of height at the near end.
  float midPitch = 45;          ///< Degrees, while the distance changes.
  float maxPitch = 85;          ///< Degrees, at the far end.
  float pitch = 85;
  float zoomSpeed = 1;  ///< Curve lengths a second for each unit of look.
  float Yfactor = 1;    ///< On the curve: 0 near, 1 far.
  float ang = 0;        ///< Degrees about the place, [0, 360).
  float startDist = 45;
  float startAng = 0;
  float startPitch = 85;
  Vec3 viewPosition{0};  ///< The gliding look point.
  float lerpSpeed = 1;   ///< Metres a second.

  void Init() override;
  void SetPlayer(Ref<zvPlayer> player) override { Base::SetPlayer(player); }
  void ProcessInput(Ref<zvPlayer> player) override;
  void ProcessPhysics() override {}
  void ProcessLateUpdate() override;

  void UpdateCameraProjection();
  void PositionCamera(float dist, float angle, float height);
};

/// The camera of the item-spawning desk: the zone view under another name.
class zvFAPSAvatarCameraController : public zvZoneViewAvatarCameraController {
  ZV_TYPE(zvFAPSAvatarCameraController, zvZoneViewAvatarCameraController);
};

/// The zone view under the name that interface screens give it.
class zvUIAvatarViewCameraController : public zvZoneViewAvatarCameraController {
  ZV_TYPE(zvUIAvatarViewCameraController, zvZoneViewAvatarCameraController);
};

}  // namespace game
