#pragma once

#include "game/body/pose/blend_shape_controller.h"
#include "game/prelude.h"

namespace game {

/// Lids and a mouth.
// TODO(body): only declared.
class zvCharacterFace : public zvBlendShapeController {
  ZV_TYPE(zvCharacterFace, zvBlendShapeController);

 public:
  void Pain(float /*duration*/) {}
  void Grin(float /*duration*/) {}
  void Love() {}
};

}  // namespace game
