#pragma once

#include "game/core/tween.h"
#include "game/prelude.h"

namespace game {

class zvCameraDisplay;
class zvUICamera;

/// Where a camera may really go, and what it then looks at.
struct zvClippingResult {
  Vec3 position;
  Vec3 target;
  Vec3 up;
};

/// A pose and a lens. Camera logic moves the grip, and whichever display the manager binds to it follows.
class zvCameraGrip : public Component {
  ZV_TYPE(zvCameraGrip, Component);

 public:
  using GripDelegate = Event<Ref<zvUICamera>>;

  GripDelegate OnGripActivated;    ///< It was handed an interface camera.
  GripDelegate OnGripDeactivated;  ///< It lost its display, or was disabled.

  float fov = 50;  ///< Vertical, in degrees.
  /// Degrees across that a display keeps on a screen too narrow for them at `fov`; 0 keeps `fov` on every screen.
  float leastWidthOfView = 0;
  float magnification = -1;  ///< Narrows `fov` when above 0.
  float minDraw = 0.1f;
  float maxDraw = 15000;
  bool forceUseNear = false;  ///< Gives the closest metre a camera of its own.
  float scopeFactor = 1;

  // How a display comes over from another grip.
  zvTweenMode tweenMode = zvTweenMode::None;
  float blendTime = 2;
  float blendThreshold = 1.5f;  ///< It cuts when the progress times the distance left exceeds this.
  bool disableLerp = false;

  // The margins of clipping, in metres.
  float pushFromFloor = 0.3f;
  float checkDownFrom = 0.5f;
  float offsetSurface = 0.4f;
  float minimumTargetDistance = 1;

  Ref<zvCameraDisplay> cameraDisplay;  ///< The last one bound; kept after that has moved on.
  bool displayActive = false;
  int currentPlayerId = 0;
  Ref<zvUICamera> uiCamera;

  /// `fov` as narrowed by the magnification.
  float fieldOfView() const;
  void SetFieldOfView(float degrees) { fov = degrees; }

  bool HasLoadedCamera() const { return static_cast<bool>(cameraDisplay); }
  virtual Ref<Camera> GetCamera();
  bool RenderingEnabled();
  bool OnScreen(const Vec3& point);

  void AddDisplay(const Ref<zvCameraDisplay>& display);
  void RemoveDisplay();
  /// Makes the display blend to this grip anew, as after a jump.
  void ResetDisplayTime();

  void SetUICamera(Ref<zvUICamera> camera);
  /// Lays the interface camera over this grip's display.
  void UpdateUI();

  /// Keeps a sphere on its way from the target to the desired position out of walls and floors.
  zvClippingResult PerformClipping(const Vec3& lookAtTarget, const Vec3& desiredPosition, const Vec3& up,
                                   float castRadius) const;
  zvClippingResult PerformClipping(LayerMask layers, const Vec3& lookAtTarget, const Vec3& desiredPosition,
                                   const Vec3& up, float castRadius) const;
  /// The cheaper way, with rays.
  zvClippingResult PerformLinearClipping(const Vec3& lookAtTarget, const Vec3& desiredPosition, const Vec3& up) const;
  zvClippingResult PerformLinearClipping(LayerMask layers, const Vec3& lookAtTarget, const Vec3& desiredPosition,
                                         const Vec3& up) const;
  /// The distance to the ceiling, or `maxDistance`.
  float PerformUpwardsClipping(const Vec3& lookFrom, float maxDistance) const;

 protected:
  void Disabled() override { RemoveDisplay(); }
};

}  // namespace game
