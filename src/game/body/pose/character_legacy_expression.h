#pragma once

#include "game/body/pose/character_face.h"
#include "game/prelude.h"

namespace game {

/// The face of an older costume: pain and glee, and one blink loop at a time.
class zvCharacterLegacyExpression : public zvBlendShapeFace {
  ZV_TYPE(zvCharacterLegacyExpression, zvBlendShapeFace);

 public:
  void Pain(float duration);
  void Grin(float duration);
  Routine Blink();

 protected:
  void Frame() override;

 private:
  void ShowExpression(float duration, const zvFacialExpression& expression, float speed, zvTweenMode mode);
};

}  // namespace game
