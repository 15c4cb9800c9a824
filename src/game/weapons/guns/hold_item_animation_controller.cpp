/*
 * Small components that serve a carried item. The hold animation raises an integer on the animator
 * to begin an attack, and callbacks from the animation lower it again and pass the hit to the
 * target frog. The holder copies a tracked rotation onto its body each physics step. The carry
 * trigger listens to the item's activate and deactivate events, times the hold in its frame update
 * and sends its message when the interval has passed.
 */
#include "game/weapons/guns/hold_item_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_player.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/props/carried/carry_item.h"
#include "game/props/carried/frog_carried_item.h"

namespace game {

ZV_DESCRIBE(zvHoldItemAnimationController, "zvWeapons") {
  ZV_FIELDS(animator, type, fixTransform, attachLimb, impactRadius, impactReach, impactStrength, targetObject,
            targetFrog);
  ZV_OPERATIONS(LaunchAttack, OnStartAttack, OnApplyAttack);
}
ZV_DESCRIBE(zvItemHolder, "zvWeapons") { ZV_FIELDS(fwdAxis, handTarget, trackTransform, __rigidbody); }
ZV_DESCRIBE(zvTriggerOnCarry, "zvWeapons") {
  ZV_FIELDS(carryItem, target, isDispatched, isOneShot, activateInterval);
  ZV_OPERATIONS(ActivateTrigger);
}

// The hold animation.

void zvHoldItemAnimationController::Started() {
  if (!animator) animator = Get<Animator>();
}

void zvHoldItemAnimationController::LaunchAttack() {
  if (animator) animator->SetInt(kAttack, 1);
}

void zvHoldItemAnimationController::OnStartAttack() {
  // Lowers what LaunchAttack raised; otherwise the parameter would still ask for an attack after
  // this one.
  if (animator) animator->SetInt(kAttack, 0);
}

void zvHoldItemAnimationController::OnApplyAttack() {
  if (targetFrog) targetFrog->ApplyImpact(this);
}

// The item holder.

Ref<RigidBody> zvItemHolder::_rigidbody() {
  if (!__rigidbody) __rigidbody = Get<RigidBody>();
  return __rigidbody;
}

void zvItemHolder::PhysicsStep() {
  const Ref<RigidBody> body = _rigidbody();
  if (body && trackTransform) body->SetRotation(trackTransform->Rotation());
}

// The trigger on carry.

void zvTriggerOnCarry::SetCallBack() {
  // Overwrites any item set beforehand with the one on its own object; with none there, no
  // callback is added and the timer never starts by itself.
  carryItem = Get<zvCarryItem>();
  if (!carryItem) return;
  carryItem->OnActivateItem.Add(this, &zvTriggerOnCarry::ActivateWeapon);
  carryItem->OnDeactivateItem.Add(this, &zvTriggerOnCarry::DeActivateWeapon);
}

void zvTriggerOnCarry::ActivateWeapon(const Ref<zvFrogPlayer>& /*frog*/) {
  activateTime = Clock::Now();
  isHeld = true;
}

void zvTriggerOnCarry::DeActivateWeapon(const Ref<zvFrogPlayer>& /*frog*/) { isHeld = false; }

void zvTriggerOnCarry::Frame() {
  if (isHeld && Clock::Now() - activateTime > activateInterval) ActivateTrigger();
}

void zvTriggerOnCarry::ActivateTrigger() {
  // The timer restarts before the one-shot test, so a spent trigger comes back here once an
  // interval, not every frame. With an interval of 2 and a pickup at 10 s, a repeating trigger
  // sends just after 12 s and again just after 14 s.
  activateTime = Clock::Now();
  if (isOneShot && isDispatched) return;
  if (target) target->Send(kMessage, {}, IfUnheard::Ignore);
  if (isOneShot) isDispatched = true;
}

}  // namespace game
