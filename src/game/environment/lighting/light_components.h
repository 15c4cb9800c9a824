#pragma once

#include "game/prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

/// Shows on a lamp's mesh whether it is lit.
class zvLightVisual : public Component {
  ZV_TYPE(zvLightVisual, Component);

 public:
  Ref<Material> onMaterial;
  Ref<Material> offMaterial;
  Ref<Renderer> targetRenderer;
  int targetMatId = 0;     ///< The material slot; one that is lacking means the first.
  Ref<Light> targetLight;  ///< The one on its own object when empty.

  void SyncWithLight();
  void SetLightState(bool on);

 protected:
  void Created() override;

 private:
  std::optional<bool> _isOn;
  bool _isValid = false;
};

/// Switches a lamp's whole object with its light.
class zvLightActivator : public Component {
  ZV_TYPE(zvLightActivator, Component);

 public:
  Ref<Light> targetLight;  ///< The one on its own object when empty.

  void SyncWithLight();
  void SetLightState(bool on);

 protected:
  void Created() override;
};

/// Takes the shadows from a dim light, and puts a very dim one out.
class zvLightShadowClipping : public Component {
  ZV_TYPE(zvLightShadowClipping, Component);

 public:
  bool allowShadows = true;
  float minIntensityShadow = 0.3f;
  float minIntensityActive = 0.05f;

 protected:
  void Started() override;

 private:
  void Clip();
};

/// Puts out the light on its object at the start.
class zvLightSourceController : public Component {
  ZV_TYPE(zvLightSourceController, Component);

 protected:
  void Started() override;
};

}  // namespace game
