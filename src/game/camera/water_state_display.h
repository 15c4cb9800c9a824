#pragma once

#include "game/prelude.h"

namespace game {

/// Tells whether a point is under the flat water, and says so when that changes. It watches only where flat water
/// is the chosen kind: neither the wave water nor the other kind is on.
class zvDisplayWhenUnderWater : public Component {
  ZV_TYPE(zvDisplayWhenUnderWater, Component);

 public:
  Event<bool> OnChangeUnderWaterState;  ///< True when under water; raised also on the first test.
  bool isUnderwater = false;
  bool firstTime = true;
  Ref<SceneObject> checkTransform;  ///< The point tested; its own object when empty.
  bool checkWater = false;          ///< Whether it tests at all. Once set, it stays.

 protected:
  void Enabled() override;
  void LateFrame() override;
};

/// The base of the components that follow a watcher of the water.
class zvWaterChangeListener : public Component {
  ZV_TYPE(zvWaterChangeListener, Component);

 public:
  Ref<zvDisplayWhenUnderWater> displayUnderwater;

  virtual void OnDisplayWaterChange(bool /*underwater*/) {}

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// Switches an object on exactly while a watched point is under water.
class zvActivateOnWaterChange : public zvWaterChangeListener {
  ZV_TYPE(zvActivateOnWaterChange, zvWaterChangeListener);

 public:
  Ref<SceneObject> activateObject;

  void OnDisplayWaterChange(bool underwater) override;
};

/// Draws a renderer exactly while a watched point is under water.
class zvRenderOnWaterChange : public zvWaterChangeListener {
  ZV_TYPE(zvRenderOnWaterChange, zvWaterChangeListener);

 public:
  Ref<Renderer> r;

  void OnDisplayWaterChange(bool underwater) override;
};

/// Marks a camera for fog checks; it does nothing by itself.
class zvCheckCameraFog : public Component {
  ZV_TYPE(zvCheckCameraFog, Component);
};

/// Marks a camera that follows a plane; it does nothing by itself.
class zvPlanalCameraTracking : public Component {
  ZV_TYPE(zvPlanalCameraTracking, Component);

 public:
  bool hasUpdatedPosition = false;
};

}  // namespace game
