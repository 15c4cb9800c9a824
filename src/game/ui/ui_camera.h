#pragma once

#include "engine/canvas/canvas.h"
#include "game/prelude.h"

namespace game {

class zvCameraDisplay;
class zvUICameraLayer;
class zvUIInteractiveCamera;
class zvUILayerData;

/// Draws the interface layers of one player, or of the system. A layer is made on its first use and then kept.
class zvUICamera : public Component {
  ZV_TYPE(zvUICamera, Component);

 public:
  Ref<SceneObject> worldChannel;   ///< The parent of layers that do not draw on the canvas.
  Ref<SceneObject> canvasChannel;  ///< The parent of those that do.
  Ref<Canvas> canvas;

  Ref<zvCameraDisplay> activeMainCamera;  ///< The view of the world that it lies over.
  OrderedMap<std::string, Ref<zvUICameraLayer>> uiLayers;
  List<std::string> blocked;  ///< The ids hidden by the last `BlockUILayers`.

  /// Shows or refreshes a layer, and switches the camera on.
  void UpdateUILayer(std::string_view layerId, std::shared_ptr<zvUILayerData> data);
  /// Empty until the layer has been shown here.
  Ref<zvUICameraLayer> GetUILayer(std::string_view layerId) const { return uiLayers.Get(layerId); }
  bool IsRenderingLayer(std::string_view layerId) const;
  // These only hide: a layer keeps its state for its next showing.
  void RemoveUILayer(std::string_view layerId);
  void RemoveAllLayers();
  void BlockUILayers();
  void UnBlockUILayers();

  /// Whether a shown layer needs the pointer.
  bool RequireMouseInput() const;

  /// Takes the display's part of the screen, or switches off if the display is off.
  void SetToCameraDisplay(const Ref<zvCameraDisplay>& display);
  void ResolveUILayers() {}
  void Activate() { SetCameraEnabled(true); }
  void Deactivate() { SetCameraEnabled(false); }

  Ref<Camera> cam() const;
  /// The engine camera of `activeMainCamera`, or empty.
  Ref<Camera> GetMainCamera() const;
  Ref<zvUIInteractiveCamera> GetInteractiveCamera() const;
  Ref<zvUIInteractiveCamera> interactiveCamera() const { return GetInteractiveCamera(); }

  /// Destroys the camera's object with all its layers.
  void Remove() { Destroy(Owner()); }

 private:
  Ref<zvUICameraLayer> CreateUILayer(std::string_view layerId);
  void SetCameraEnabled(bool enabled);
};

}  // namespace game
