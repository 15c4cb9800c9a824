#pragma once

#include "engine/canvas/canvas.h"
#include "game/prelude.h"
#include "game/ui/ui_layer_data.h"

namespace game {

/// The base of the interface layers.
// TODO(ui): only declared.
class zvUICameraLayer : public Component {
  ZV_TYPE(zvUICameraLayer, Component);

 public:
  Ref<Canvas> canvas;
  Ref<zvPlayer> activePlayer;

  virtual Ref<Camera> GetInteractiveCamera() { return nullptr; }
  virtual void UpdateLayerData(std::shared_ptr<zvUILayerData> data) { activePlayer = data->player; }
  virtual void HideLayer() { SetEnabled(false); }
};

}  // namespace game
