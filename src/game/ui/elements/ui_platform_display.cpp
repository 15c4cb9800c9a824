/*
 * Activates the entries named exactly "touch" and deactivates the rest, skipping those without an
 * object; the per-frame variant thereby overrides changes made elsewhere.
 */
#include "game/ui/elements/ui_platform_display.h"

namespace game {

ZV_DESCRIBE(zvUIPlatformDisplay, "zvCamera.ui") { ZV_FIELDS(name, item); }
ZV_DESCRIBE(zvUIPlatformToggle, "zvCamera.ui") {
  ZV_FIELDS(displayElements);
  ZV_OPERATIONS(DisplayPlatformElement);
}
ZV_DESCRIBE(zvUITogglePlatformInfo, "zvCamera.ui") {}

void zvUIPlatformToggle::DisplayPlatformElement() {
  for (const auto& element : displayElements) {
    if (element.item) element.item->SetActive(element.name == "touch");
  }
}

}  // namespace game
