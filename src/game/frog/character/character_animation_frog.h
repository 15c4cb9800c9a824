#pragma once

#include "engine/animation/animator.h"
#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogControllerBase;
class zvFrogSoundPlayer;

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
  Ref<zvFrogControllerBase> character;
  bool isNPC = false;
  Vec3 indeDeltaPosition = kZero;  ///< Metres of this step's movement that the animator does not apply itself.
  Quat indeDeltaRot = kIdentity;
  Ref<zvFrogSoundPlayer> soundPlayer;

  void SetSoundPlayer(const Ref<zvFrogSoundPlayer>& player) { soundPlayer = player; }
  // TODO(older frogs): the animation keeps its own; until then, the animator on its object.
  Ref<Animator> GetAnimator() const { return Get<Animator>(); }
  /// Does nothing yet.
  void SetIdle() { LogNotBuilt("zvCharacterAnimationFrog.SetIdle"); }
  /// Does nothing yet.
  void EnterRagdoll() { LogNotBuilt("zvCharacterAnimationFrog.EnterRagdoll"); }
  /// Does nothing yet.
  void ExitRagdoll() { LogNotBuilt("zvCharacterAnimationFrog.ExitRagdoll"); }
  /// Does nothing yet.
  void UpdateRagdoll(const Vec3& /*root*/) { LogNotBuilt("zvCharacterAnimationFrog.UpdateRagdoll"); }
  /// Does nothing yet.
  void Relocate(const Ref<SceneObject>& /*transform*/) { LogNotBuilt("zvCharacterAnimationFrog.Relocate"); }
  /// Does nothing yet.
  void SetLandStyle(int /*style*/) { LogNotBuilt("zvCharacterAnimationFrog.SetLandStyle"); }
  /// Does nothing yet; until it does, the frog's body applies `indeDeltaPosition` itself.
  bool AnimationControlsMovement() {
    LogNotBuilt("zvCharacterAnimationFrog.AnimationControlsMovement");
    return false;
  }

  void StartFrog() { LogNotBuilt("zvCharacterAnimationFrog.StartFrog"); }
  bool IsAttacking() const { return isAttacking; }
  void CancelAttack() { isAttacking = false; }
  void PlayExpression(int id, bool replaceSaved);
};

}  // namespace game
