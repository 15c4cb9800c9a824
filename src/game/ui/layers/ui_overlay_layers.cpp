#include "game/ui/layers/ui_overlay_layers.h"

namespace game {

ZV_DESCRIBE(zvUIScopeLayer, "zvCamera.ui") {}
ZV_DESCRIBE(zvUICamcorderLayer, "zvCamera.ui") {}
ZV_DESCRIBE(zvUIInteractiveLayer, "zvCamera.ui") {}
ZV_DESCRIBE(zvUIDeviceLayer, "zvCamera.ui") {}

// The pictures are objects of their own, so that hiding takes them out of the canvas whole.

void zvUIScopeLayer::ShowLayer() {
  Owner()->SetActive(true);
  Base::ShowLayer();
}

void zvUIScopeLayer::HideLayer() {
  Base::HideLayer();
  Owner()->SetActive(false);
}

void zvUICamcorderLayer::ShowLayer() {
  Owner()->SetActive(true);
  Base::ShowLayer();
}

void zvUICamcorderLayer::HideLayer() {
  Base::HideLayer();
  Owner()->SetActive(false);
}

}  // namespace game
