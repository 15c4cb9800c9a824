#include "game/ui/ui_camera_layer.h"

namespace game {

ZV_DESCRIBE(zvUICameraLayer, "") {}

}  // namespace game
