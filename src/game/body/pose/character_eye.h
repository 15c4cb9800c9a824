#pragma once

#include "game/body/pose/blend_shape_controller.h"
#include "game/prelude.h"

namespace game {

/// An eye's iris.
// TODO(body): only declared.
class zvCharacterEye : public zvBlendShapeController {
  ZV_TYPE(zvCharacterEye, zvBlendShapeController);

 public:
  void Pain(float /*duration*/) {}
  void Grin(float /*duration*/) {}
  void Love() {}
};

}  // namespace game
