#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/ui/ui_layer_data.h"

namespace game {

class zvUICamera;

/// The base of everything that an interface camera draws. It is shown while this component is enabled.
class zvUICameraLayer : public Component {
  ZV_TYPE(zvUICameraLayer, Component);

 public:
  Ref<AudioClip> openSound;
  Ref<AudioClip> randomOverride;  ///< Now and then played instead of `openSound`.
  float randomOverridePossibility = 0.1f;
  Ref<AudioClip> closeSound;
  bool useDefaultUICamera = true;  ///< Set the canvas up from `uiCamera` when shown.
  bool useCanvas = true;           ///< Hang under the camera's canvas channel rather than its world channel.
  bool removable = true;           ///< A camera grip may block it.
  CanvasScaleMode canvasScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 screenReference{1420, 800};
  bool useProbe = false;  ///< Put `probe` in the plane of the canvas when shown.
  Ref<SceneObject> probe;

  Ref<zvUICamera> uiCamera;
  Ref<Canvas> canvas;
  Ref<zvPlayer> activePlayer;
  zvLazyStopWatch openTime;  ///< Real time since it was last shown or updated.

  virtual bool allowSound() const { return true; }
  /// Whether it needs the pointer while it is shown.
  virtual bool requireInput() const { return _requireInput; }
  virtual Ref<Camera> GetInteractiveCamera() const;
  virtual Ref<zvPlayer> GetActivePlayer() const { return activePlayer; }
  virtual bool IsRendering() const { return IsEnabled(); }
  virtual void SetUICamera(const Ref<zvUICamera>& camera) { uiCamera = camera; }
  Ref<Rectangle> GetRectTransform() const;
  Ref<CanvasRaycaster> graphicRaycaster() const { return canvas ? canvas->Get<CanvasRaycaster>() : nullptr; }
  Ref<CanvasScaler> canvasScaler() const { return canvas ? canvas->Get<CanvasScaler>() : nullptr; }

  /// Runs `Initialize` the first time only.
  void Init();
  /// Shows the layer with this data, which is never null. Every override calls it.
  virtual void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data);
  virtual void ShowLayer();
  virtual void HideLayer();
  virtual void DeactivateLayer() { zvUICameraLayer::HideLayer(); }
  /// Told when a layer that has been shown before comes back.
  virtual void Refresh() {}

 protected:
  void Enabled() override { SetGraphicsHidden(false); }
  void Disabled() override { SetGraphicsHidden(true); }
  void PhysicsStep() override;

  virtual void Initialize() {}
  // In this order, in each physics step while shown.
  virtual void UpdateOrientation() {}
  virtual void UpdateInteraction() {}
  virtual void UpdateDisplay() {}

  bool _requireInput = false;
  bool inited = false;
  bool firstTime = true;  ///< It has never been shown.
  bool isFinite = false;  ///< A timed hide is armed.
  float startTime = 0;    ///< Game time at which it was armed.
  float duration = 0;

 private:
  void SetUpCanvas();
  void SetGraphicsHidden(bool hidden);
};

/// One row of the layer table.
struct zvUICameraLayerInfo {
  ZV_STRUCT(zvUICameraLayerInfo);

  std::string id;
  Ref<zvUICameraLayer> cameraLayer;
};

/// The layer table: which template serves which layer id.
class zvUICameraLayerData : public DataAsset {
  ZV_TYPE(zvUICameraLayerData, DataAsset);

 public:
  List<zvUICameraLayerInfo> cameraLayerInfo;

  /// The template of the first row with that id, or empty.
  Ref<zvUICameraLayer> GetUILayerResource(std::string_view id) const;
};

}  // namespace game
