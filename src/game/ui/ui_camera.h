#pragma once

#include "game/prelude.h"

namespace game {

class zvUILayerData;

/// Shows the interface layers of one player, or of the system.
// TODO(ui): only declared.
class zvUICamera : public Component {
  ZV_TYPE(zvUICamera, Component);

 public:
  void Activate() {}
  void UpdateUILayer(std::string_view /*layerId*/, std::shared_ptr<zvUILayerData> /*data*/) {}
  void RemoveUILayer(std::string_view /*layerId*/) {}
};

}  // namespace game
