#pragma once

#include "game/prelude.h"

namespace game {

class zvCameraGrip;
class zvCameraRenderer;

/// One view on the screen: an engine camera, with its ears, that follows whichever grip it is bound to.
class zvCameraDisplay : public Component {
  ZV_TYPE(zvCameraDisplay, Component);

 public:
  /// The engine camera on its object, which is added if there is none.
  Ref<Camera> pCamera();
  virtual Ref<Camera> GetCamera() { return pCamera(); }
  /// May be empty.
  Ref<zvCameraRenderer> cameraRenderer() const { return _cameraRenderer; }

  virtual void EnableCamera();
  virtual void DisableCamera();
  bool RenderingEnabled();

  Ref<zvCameraGrip> GetGrip() const { return _parentGrip; }
  /// Coming from another grip starts a blend.
  void SetGrip(const Ref<zvCameraGrip>& grip);
  /// Starts a blend from where the display is now.
  void ResetTime() { _lastTime = Clock::Now(); }

 protected:
  void Created() override;
  void LateFrame() override;
  void AboutToRender() override;

 private:
  void SetListening(bool listening);
  void Follow(const zvCameraGrip& grip);

  Ref<Camera> _pCamera;
  Ref<zvCameraRenderer> _cameraRenderer;
  Ref<zvCameraGrip> _parentGrip;
  float _lastTime = -kInfinity;  ///< When the running blend began.
};

}  // namespace game
