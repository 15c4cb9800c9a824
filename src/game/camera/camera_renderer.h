#pragma once

#include "game/prelude.h"

namespace game {

class zvCameraGrip;

/// The engine camera on the component's object, kept in `cache`. A missing one is logged and added.
Ref<Camera> RequireCamera(const Component& component, Ref<Camera>& cache);

/// The hub of a display's camera, which announces its moments to the settings components beside it.
class zvCameraRenderer : public Component {
  ZV_TYPE(zvCameraRenderer, Component);

 public:
  // These two are raised only while the camera is on.
  Event<> PreRender;
  Event<> OnLateUpdate;
  Event<> OnUpdateRenderStatus;  ///< The camera was switched on or off.
  Event<Ref<zvCameraGrip>> OnSetGrip;

  Ref<Camera> pCamera() { return RequireCamera(*this, _pCamera); }
  float near();
  float far();
  void SetNear(float distance);
  void SetFar(float distance);

  /// Runs `CollectSettings` the first time only.
  void Init();
  /// Sets up the settings components on its object.
  void CollectSettings();

  void SetGrip(const Ref<zvCameraGrip>& grip);
  void ProcessLateUpdate();
  void ProcessOnPreRender();
  void ActivateCameraRenderer();
  void DeActivateCameraRenderer() { SetRendering(false); }
  bool IsRendering();

 private:
  void SetRendering(bool rendering);

  Ref<Camera> _pCamera;
  bool _inited = false;
};

}  // namespace game
