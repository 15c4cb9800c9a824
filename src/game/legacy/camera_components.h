#pragma once

#include <map>

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
class LODGroup;
}

namespace game {

class zvCameraRenderer;

namespace zvDepreciated {

class zvFlarePosition;

/// Sets a camera's clip planes, culling mask and per-layer cull distances from the quality level and the scene, and
/// keeps the scene's lens flare in front of it.
class zvCameraLayers : public Component {
  ZV_TYPE(zvCameraLayers, Component);

 public:
  Ref<Camera> myCamera;  ///< Its own camera when empty.
  // Kept with the component; not read.
  int currentCameraProfle = 3;
  bool forcelowfi = false;
  bool forceMaxDistance = false;
  bool forceSkybox = false;
  bool cullToFog = false;
  bool isFarCam = true;

  float forcedDistance = 8000;  ///< Metres: the near objects' distance of the row last chosen.
  float maximumCullDistance = 8000;
  float minCullDistance = 1.8f;  ///< Metres: the near clip plane.
  bool hasSolarFlare = false;
  Ref<zvFlarePosition> solarFlare;
  bool showWater = true;
  bool matchBgToFog = true;
  bool useOptimizedLayers = true;
  bool forceUltronDistances = false;
  bool forceCascadeDistances = false;
  Ref<zvCameraRenderer> cameraRenderer;
  bool hasCameraRenderer = false;
  std::map<std::string, int, std::less<>> layerNumbers;

  void SetLayerNumbers();
  void SetCameraDistances();
  void ShowWater(bool show) { showWater = show; }
  Ref<Camera> camera();

 protected:
  void Created() override;
  void AboutToRender() override;

 private:
  Ref<Camera> _camera;
};

/// The scene's sun flare, kept 700 m from the camera that draws, in a fixed direction.
class zvFlarePosition : public Component {
  ZV_TYPE(zvFlarePosition, Component);

 public:
  static constexpr float kDistance = 700;  ///< Metres from the camera.

  Vec3 myDirection;

  void UpdatePosition(const Ref<SceneObject>& cameraTransform);

 protected:
  void Started() override;
};

/// A seat from which the player orbits and zooms a camera about a point; it turns slowly by itself until touched.
class zvRotatePlayerCamera : public zvPlacementBehaviour {
  ZV_TYPE(zvRotatePlayerCamera, zvPlacementBehaviour);

 public:
  static constexpr float kDegreesPerSecond = 10;  ///< At `amount` 1.

  int playerNum = 1;
  float amount = 1;  ///< Orbit rate factor.
  bool isTouched = false;
  Ref<SceneObject> cameraTransfrom;  ///< The camera, a child.
  float outTilt = 22;                ///< Degrees of roll at the farthest zoom.
  float maxOut = 4;                  ///< Metres of the camera's local z.
  float minOut = 2;

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void RotateCamera();

 protected:
  void Frame() override {
    if (isControlled) RotateCamera();
  }
};

/// Forces its level-of-detail group to the far level while a camera above `yChange` draws it.
class zvForceLodByHeight : public Component {
  ZV_TYPE(zvForceLodByHeight, Component);

 public:
  float yChange = 400;  ///< Metres.
  Ref<LODGroup> lodGroup;

 protected:
  void AboutToBeDrawn(const Ref<Camera>& camera) override;
};

/// Changes nothing.
class zvCameraClone : public Component {
  ZV_TYPE(zvCameraClone, Component);

 public:
  Ref<Camera> parentCamera;
  Ref<Camera> myCamera;
  bool cloneRect = true;
  bool cloneFOV = true;
  bool changeClipping = true;
  bool isFarCam = false;
  bool overrideQuality = false;

  void UpdateCamera() {}
};

/// Changes nothing.
class zvDemandFocus : public Component {
  ZV_TYPE(zvDemandFocus, Component);

 public:
  bool focusOnStart = false;
};

}  // namespace zvDepreciated
}  // namespace game
