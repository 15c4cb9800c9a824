#pragma once

#include "game/body/pose/blend_shape_controller.h"
#include "game/prelude.h"

namespace game {

/// The face of an older costume.
// TODO(body): only declared.
class zvCharacterLegacyExpression : public zvBlendShapeController {
  ZV_TYPE(zvCharacterLegacyExpression, zvBlendShapeController);
};

}  // namespace game
