#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvCameraRangeSettings;
class zvCameraRenderProfile;
class zvCameraRenderer;
class zvFlareController;

/// The base of the components that each adjust one aspect of the camera on their object.
class zvCameraSettings : public Component {
  ZV_TYPE(zvCameraSettings, Component);

 public:
  // The layers of the world that a mirror or a monitor shows.
  static LayerMask NoWaterMask();
  static LayerMask WithWaterMask();

  Ref<Camera> pCamera() const;
  Ref<zvCameraRenderer> cameraRenderer() const;

  /// Runs `Init` the first time only.
  void Initialize();

 protected:
  virtual void Init() {}
  void Started() override { Initialize(); }

 private:
  bool _inited = false;
};

/// Keeps the scene's lens flares within the camera's sight.
class zvCameraFlareSettings : public zvCameraSettings {
  ZV_TYPE(zvCameraFlareSettings, zvCameraSettings);

 public:
  void UpdateFlares(float maxDrawDistance);

 protected:
  void Init() override;

 private:
  List<Ref<zvFlareController>> _flareControllers;
};

/// Times a change of the field of view.
class zvCameraFOVSettings : public zvCameraSettings {
  ZV_TYPE(zvCameraFOVSettings, zvCameraSettings);

 public:
  zvLazyStopWatch blendTime;
};

/// Gives a camera fixed layers and distances, in place of a render profile.
class zvCameraLayerSettings : public zvCameraSettings {
  ZV_TYPE(zvCameraLayerSettings, zvCameraSettings);

 public:
  void SetLayers(bool showWater);
  void SetDistances();
};

/// Switches a camera's fog and the smoothing of edges. The sky is never fogged.
class zvCameraPostProcessingSettings : public zvCameraSettings {
  ZV_TYPE(zvCameraPostProcessingSettings, zvCameraSettings);

 public:
  /// Smoothing is the quality level's multisampling, so this holds for the whole screen.
  void UpdateAntialiassing(bool enabled);
  void UpdateFog(bool enabled);

 protected:
  void Init() override { UpdateFog(true); }
};

/// Applies the camera manager's default profile, wherever the camera is.
class zvCameraRenderProfileSettings : public zvCameraSettings {
  ZV_TYPE(zvCameraRenderProfileSettings, zvCameraSettings);

 public:
  Ref<zvCameraRangeSettings> rangeSettings() const;

 protected:
  void Init() override;

 private:
  void OnLateUpdate();
  void ChangeQuality();
  void ApplyProfile();

  Ref<zvCameraRenderProfile> _currentRenderProfile;
};

/// Says what a camera shows of water.
class zvCameraWaterSettings : public zvCameraSettings {
  ZV_TYPE(zvCameraWaterSettings, zvCameraSettings);

 public:
  bool hasWaterDrops = false;
  bool hasWater = false;

  bool showWater() const { return hasWater && _showWater; }

 protected:
  void Init() override;

 private:
  bool _showWater = true;
};

}  // namespace game
