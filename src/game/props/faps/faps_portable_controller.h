#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

/// The portable spawner, which places catalogue items from the hand.
// TODO(placing): its catalogue page and its placing; until then it places nothing.
class zvFAPSPortableController : public zvPropController {
  ZV_TYPE(zvFAPSPortableController, zvPropController);
};

}  // namespace game
