#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Drives an older frog's animator. Does nothing yet.
// TODO(older frogs): the animation itself; only what the frog reads and sets is declared.
class zvCharacterAnimationFrog : public Component {
  ZV_TYPE(zvCharacterAnimationFrog, Component);

 public:
  int savedExpression = 5;  ///< Replayed by the taunt action.
  bool isAttacking = false;
  bool isStanding = false;  ///< An expression is requested or playing.
  int standStyle = 0;       ///< The expression waiting for the animator; 0 for none.
  float minimumSpeed = 0;
  float animSpeedMultiplier = 1;  ///< The animator's speed while moving; written by the controls.

  void StartFrog() { LogNotBuilt("zvCharacterAnimationFrog.StartFrog"); }
  bool IsAttacking() const { return isAttacking; }
  void CancelAttack() { isAttacking = false; }
  void PlayExpression(int id, bool replaceSaved);
};

}  // namespace game
