#pragma once

#include "game/frog/character/hold_animation_type.h"
#include "game/prelude.h"

namespace game {

class zvCharacterRagdollFrog;
class zvFrogPlayer;
namespace zvCharacterV2 {
class zvRagdollLimbUnit;
}
namespace zvInteraction {
class zvCarryItem;
class zvFrogCarriedItem;
}  // namespace zvInteraction
using zvCharacterV2::zvRagdollLimbUnit;
using zvInteraction::zvCarryItem;
using zvInteraction::zvFrogCarriedItem;

/// Plays a held item's own attack, and has the frog that holds it land the hit at the marked moment.
class zvHoldItemAnimationController : public Component {
  ZV_TYPE(zvHoldItemAnimationController, Component);

 public:
  static constexpr const char* kAttack = "attack";  ///< The animator's integer parameter.

  Ref<Animator> animator;  ///< Its own object's when empty.
  zvHoldAnimationType type = zvHoldAnimationType::DEFAULT;
  Ref<SceneObject> fixTransform;  ///< The lead transform of the hold.
  Ref<zvRagdollLimbUnit> attachLimb;
  float impactRadius = 1.5f;   ///< Metres behind the frog that the hit starts.
  float impactReach = 2;       ///< Metres.
  float impactStrength = 250;  ///< A push factor, as the physics toolbox takes it.
  Ref<zvFrogCarriedItem> targetObject;
  Ref<zvCharacterRagdollFrog> targetFrog;

  void SetTargetFrog(const Ref<zvCharacterRagdollFrog>& frog) { targetFrog = frog; }
  Ref<zvRagdollLimbUnit> GetAttachLimb() const { return attachLimb; }
  Ref<SceneObject> GetLeadTransform() const { return fixTransform; }
  void LaunchAttack();
  /// Called by the attack animation as it starts.
  void OnStartAttack();
  /// Called by the attack animation at the moment of the hit.
  void OnApplyAttack();

 protected:
  void Started() override;
};

/// Keeps a carried body turned like a tracked transform.
class zvItemHolder : public Component {
  ZV_TYPE(zvItemHolder, Component);

 public:
  Vec3 fwdAxis{0, 0, 1};
  Ref<SceneObject> handTarget;
  Ref<SceneObject> trackTransform;
  Ref<RigidBody> __rigidbody;

  Ref<RigidBody> _rigidbody();

 protected:
  void PhysicsStep() override;
};

/// Sends "ActivateTransition" to its target once the item has been carried a while: once, or again and again.
class zvTriggerOnCarry : public Component {
  ZV_TYPE(zvTriggerOnCarry, Component);

 public:
  static constexpr const char* kMessage = "ActivateTransition";

  Ref<zvCarryItem> carryItem;
  Ref<SceneObject> target;
  bool isDispatched = false;
  bool isOneShot = true;
  float activateTime = 0;  ///< Seconds of game time.
  bool isHeld = false;
  float activateInterval = 2;  ///< Seconds.

  void SetCallBack();
  void ActivateWeapon(const Ref<zvFrogPlayer>& frog);
  void DeActivateWeapon(const Ref<zvFrogPlayer>& frog);
  void ActivateTrigger();

 protected:
  void Started() override { SetCallBack(); }
  void Frame() override;
};

}  // namespace game
