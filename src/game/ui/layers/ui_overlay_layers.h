#pragma once

#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

/// A picture over the view while a scope is held.
class zvUIScopeLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIScopeLayer, zvUICameraLayer);

 public:
  void ShowLayer() override;
  void HideLayer() override;
};

/// A picture over the view while a camcorder is held.
class zvUICamcorderLayer : public zvUICameraLayer {
  ZV_TYPE(zvUICamcorderLayer, zvUICameraLayer);

 public:
  void ShowLayer() override;
  void HideLayer() override;
};

/// An overlay whose work in each physics step is its input alone: it has no timed hide and no display steps.
class zvUIInteractiveLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIInteractiveLayer, zvUICameraLayer);

 protected:
  void PhysicsStep() override { UpdateInput(); }
  virtual void UpdateInput() {}
};

/// The overlay of a held device.
class zvUIDeviceLayer : public zvUIInteractiveLayer {
  ZV_TYPE(zvUIDeviceLayer, zvUIInteractiveLayer);

 protected:
  void UpdateInput() override {}
};

}  // namespace game
