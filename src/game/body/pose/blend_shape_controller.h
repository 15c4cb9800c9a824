#pragma once

#include "game/prelude.h"

namespace game {

/// Drives the blend shapes of a skin.
// TODO(body): only declared.
class zvBlendShapeController : public Component {
  ZV_TYPE(zvBlendShapeController, Component);

 public:
  bool enableBlendShapes = true;
};

}  // namespace game
