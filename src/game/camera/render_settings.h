#pragma once

#include "game/prelude.h"

namespace game {

class zvCameraRenderProfile;

/// The base of what sets up a camera that has no camera renderer.
class zvRenderSettings : public Component {
  ZV_TYPE(zvRenderSettings, Component);

 public:
  virtual void ForceUpdateProfileSettings() {}
};

/// Applies the render profile of the place where its camera is, clip planes included.
class zvCameraRenderSettings : public zvRenderSettings {
  ZV_TYPE(zvCameraRenderSettings, zvRenderSettings);

 public:
  float maxDrawDistance = 15200;  ///< The far clip that it last gave the camera.

  void ForceUpdateProfileSettings() override;
  virtual Ref<zvCameraRenderProfile> GetCurrentCameraRenderProfile();
  float GetMaxDrawDistance() const;

 protected:
  void Started() override { Init(); }
  void LateFrame() override;

 private:
  void Init();
  void ChangeQuality();
  void ApplyProfile();

  Ref<zvCameraRenderProfile> _currentRenderProfile;
  Ref<Camera> _pCamera;
  bool _isInited = false;
};

/// Marks a camera as one that the player's saved settings are for; none of them concerns a camera.
class zvCameraSavedSettings : public Component {
  ZV_TYPE(zvCameraSavedSettings, Component);

 public:
  void UpdateSavedSettings() {}
};

}  // namespace game
