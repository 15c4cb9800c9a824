#pragma once

#include "engine/render/camera.h"
#include "game/camera/camera_settings.h"
#include "game/prelude.h"

namespace game {

class zvCameraGrip;

ZV_ENUM(zvCameraRangeSetup, CAMERA_ONLY, CAMERA_WITH_NEAR, CAMERA_WITH_FAR, CAMERA_NEAR_AND_FAR);

/// A camera that draws one slice of another's view.
struct zvCameraAdditional {
  ZV_STRUCT(zvCameraAdditional);

  Ref<Camera> pCamera;
  float range = 1;    ///< The depth of its slice.
  int depthIncr = 1;  ///< Its turn to draw, counted from the main camera's.
  ClearMode clearFlags = ClearMode::DepthOnly;
  float near = 0.1f;
  float far = 1000;

  void SetNear(float distance);
  void SetEnabled(bool enabled);
  /// Takes everything else from the main camera.
  void UpdateCamera(const Camera& main);
};

/// Shares a view's depth among up to three cameras, so that both the very near and the very far are drawn cleanly.
class zvCameraRangeSettings : public zvCameraSettings {
  ZV_TYPE(zvCameraRangeSettings, zvCameraSettings);

 public:
  zvCameraAdditional nearCamera;
  zvCameraAdditional farCamera{.range = 2000, .depthIncr = -1, .clearFlags = ClearMode::Sky};
  float overlap = 0.01f;
  // The limits of the whole view.
  float near = 0.2f;
  float far = 15000;
  /// A grip that needs the near camera adds it for good.
  zvCameraRangeSetup rangeSetup = zvCameraRangeSetup::CAMERA_ONLY;

 protected:
  void Init() override;

 private:
  bool UsesNear() const;
  bool UsesFar() const;
  void CheckCameras();
  void CheckCamera(zvCameraAdditional& additional, std::string name, std::string tag);

  void OnSetGrip(const Ref<zvCameraGrip>& grip);
  void OnLateUpdate();
  void ChangeQuality();
  Ref<zvCameraRenderProfile> ProfileHere() const;
  bool IsNewProfile(const Ref<zvCameraRenderProfile>& profile) const;
  void UpdateProfileSettings();
  void UpdateSettings();
  void UpdateRanges();
  void SwitchCameras();

  Ref<zvCameraRenderProfile> _currentRenderProfile;
  Ref<zvCameraRenderProfile> _lastRenderProfile;
  Ref<zvCameraGrip> _currentGrip;
};

}  // namespace game
