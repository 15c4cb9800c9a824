#pragma once

#include "game/prelude.h"

namespace engine {
class CapsuleCollider;
}  // namespace engine

namespace game {

class zvCharacterRagdollFrog;

/// Hands the collisions and warnings of a frog's capsule that is not its body's on to the frog's body, and shrinks
/// that capsule to a tenth while the frog lies limp.
class zvSendCollisionToCharacter : public Component {
  ZV_TYPE(zvSendCollisionToCharacter, Component);

 public:
  static constexpr float kLimpShare = 0.1f;  ///< Of the authored size, while limp.
  static constexpr float kResizeSeconds = 1;

  Ref<zvCharacterRagdollFrog> target;
  float startHeight = 0;  ///< Metres; the capsule as authored.
  float startRadius = 0;
  float standHeight = 0;  ///< Metres; the capsule when the last change of state began.
  float standRadius = 0;
  int ragState = 0;   ///< 1 while the frog was last seen limp.
  float ragTime = 0;  ///< Seconds; when the last change of state began.
  Ref<CapsuleCollider> caps;

  void WarningPreparationShot();

 protected:
  void Started() override;
  void Frame() override;
  void CollisionBegan(const Collision& collision) override;
};

}  // namespace game
