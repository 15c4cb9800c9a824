/*
 * Swings hand-held weapons, lifts the holder of an open umbrella and hands out items from cartons.
 * ApplyAttack starts a swing and sets detect; ProcessPhysics then looks for impacts until
 * attackInterval has passed and clears detect, which lets the next press count. The umbrella
 * replaces the swing with lift while it is open. Cartons have a path of their own: ProcessInput
 * notes the request, ProcessLateUpdate meets it one item at a time, and the egg carton swings its
 * lid through OpenLid.
 */
#include "game/props/controllers/melee_prop_controller.h"

#include "engine/animation/animation_machine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/ragdoll/projectile_avatar_controller.h"
#include "game/core/objects/object.h"
#include "game/core/tools/tool_manager.h"
#include "game/core/tween.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/launch_prop_item_controller.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "game/weapons/guns/melee_impact_detection.h"

namespace game {

ZV_DESCRIBE(zvMeleeInput, "zvProps") { ZV_FIELDS(attack, detect); }
ZV_DESCRIBE(zvMeleePropController, "zvProps") {
  ZV_FIELDS(meleeImpactDetection, attackInterval, weaponAttackId, meleeAnimatorController);
}
ZV_DESCRIBE(zvAxePropController, "zvProps") {}
ZV_DESCRIBE(zvBaseballBatPropController, "zvProps") {}
ZV_DESCRIBE(zvEggPropController, "zvProps") {}
ZV_DESCRIBE(zvFishPropController, "zvProps") {}
ZV_DESCRIBE(zvKeyboardPropController, "zvProps") {}
ZV_DESCRIBE(zvKnifePropController, "zvProps") {}
ZV_DESCRIBE(zvMugPropController, "zvProps") {}
ZV_DESCRIBE(zvRomanSwordPropController, "zvProps") {}
ZV_DESCRIBE(zvWrenchPropController, "zvProps") {}
ZV_DESCRIBE(zvUmbrellaInput, "zvProps") { ZV_FIELDS(open); }
ZV_DESCRIBE(zvUmbrellaPropController, "zvProps") {
  ZV_FIELDS(openumprella, closedumbrella, uplift, liftPowerTarget, useMass, bodyFactor, stabilization, bh);
}
ZV_DESCRIBE(zvCartonInput, "zvProps") { ZV_FIELDS(holding, create, targetEmpty); }
ZV_DESCRIBE(zvCartonAmmo, "zvProps") { ZV_FIELDS(displayRenderer, toolId); }
ZV_DESCRIBE(zvCartonPropController, "zvProps") { ZV_FIELDS(ammo, targetHoldLocation); }
ZV_DESCRIBE(zvEggCartonPropController, "zvProps") { ZV_FIELDS(cartonLid, closedT, openT); }

zvMeleeInput& zvMeleePropController::input() {
  if (!_input) {
    _input = std::make_shared<zvMeleeInput>();
    _input->Reset();
  }
  return *_input;
}

void zvMeleePropController::Init() {
  if (inited) return;
  if (weaponAttackId.empty()) weaponAttackId = kDefaultAttackId;
  zvPropController::Init();
  // The inited guard above keeps this subscription single; added twice, ProcessPhysics would run
  // twice per step.
  if (prop) prop->OnProcessPhysics.Add(this, &Self::ProcessPhysics);
}

void zvMeleePropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (holstered() || !player) return;
  zvMeleeInput& record = input();
  // While a swing is being detected the button is not read, so a press in the middle of a swing is
  // dropped, not queued.
  if (!record.detect) record.attack = player->Actions && player->Actions->Attack.WasPressed();
  if (record.attack && player->avatar) ApplyAttack(player->avatar);
}

void zvMeleePropController::ApplyAttack(const Ref<zvAvatar>& avatar) {
  if (!avatar || avatar->isLimp() || !avatar->controllerManager()) return;
  const Ref<zvAvatarControllerManager> manager = avatar->controllerManager();
  manager->SetActiveController(weaponAttackId);
  const Ref<zvAvatarController> active = manager->activeController;
  // The types must match exactly, which makes the cast below valid and leaves classes derived from
  // zvShoveProjectileAvatarController with their own animation.
  if (meleeAnimatorController && active && &active->GetType() == &zvShoveProjectileAvatarController::StaticType())
    active.As<zvShoveProjectileAvatarController>()->OverrideAnimationController(meleeAnimatorController);
  OnUseProp();
  zvMeleeInput& record = input();
  record.attack = false;
  // Restarted before detect goes up, so ProcessPhysics measures this swing and not the time since
  // the last one.
  attackTime().Restart();
  record.detect = true;
}

void zvMeleePropController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  zvMeleeInput& record = input();
  if (!record.detect) return;
  const float elapsed = attackTime().Seconds();
  // Detection ends for the next step, but this step still looks for impacts, so the last fraction
  // passed on can be a little over 1: 0.52 s of a 0.5 s interval gives 1.04.
  if (elapsed > attackInterval) record.detect = false;
  List<int> ignore;
  // A swing must not hit the avatar that makes it, nor, below, the prop's own object; a negative
  // myObjId is left out.
  if (const Ref<zvObject> own = avatar ? avatar->obj() : nullptr) ignore.Add(own->id);
  if (myObjId >= 0) ignore.Add(myObjId);
  if (meleeImpactDetection) {
    const Vec3 direction = avatar ? avatar->look() : Owner()->Forward();
    // Passes how far the swing has come: 0.25 s of a 0.5 s interval is 0.5. An interval of 0
    // counts as finished, which avoids dividing by it.
    meleeImpactDetection->ProcessImpacts(ignore, direction, attackInterval > 0 ? elapsed / attackInterval : 1);
  }
}

void zvMeleePropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  // A detector set beforehand wins; the lookup only fills a gap.
  if (!meleeImpactDetection) meleeImpactDetection = Get<zvMeleeImpactDetection>();
}

void zvMeleePropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  input().Reset();
}

zvMeleeInput& zvUmbrellaPropController::input() {
  if (!_input) {
    _input = std::make_shared<zvUmbrellaInput>();
    _input->Reset();
  }
  return *_input;
}

void zvUmbrellaPropController::ProcessInput(const Ref<zvPlayer>& player) {
  zvUmbrellaInput& record = umbrellaInput();
  // Holstering or losing the player makes this false, so the umbrella closes by itself in those
  // cases.
  record.open = !holstered() && player && player->Actions && player->Actions->Shoot.IsHeld();
  if (isOpen && !record.open) Close();
  if (!isOpen && record.open) Open();
  // An open umbrella cannot strike: the attack button is not read until Shoot is let go.
  if (!record.open) zvMeleePropController::ProcessInput(player);
}

void zvUmbrellaPropController::Open() {
  if (openumprella) openumprella->SetActive(true);
  if (closedumbrella) closedumbrella->SetActive(false);
  isOpen = true;
}

void zvUmbrellaPropController::Close() {
  if (openumprella) openumprella->SetActive(false);
  if (closedumbrella) closedumbrella->SetActive(true);
  isOpen = false;
}

void zvUmbrellaPropController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  if (!umbrellaInput().open) {
    // Each opening builds its lift from zero again.
    liftPower = 0;
    return zvMeleePropController::ProcessPhysics(avatar);
  }
  // The flag records that the search was made, so a prop without a body of its own is not searched
  // again on every step.
  if (!std::exchange(_bodySought, true)) body = Get<RigidBody>();
  Ref<RigidBody> lifted = body;
  // Without its own body, the umbrella lifts the one that it is fixed to.
  if (!lifted && prop && prop->fixing) lifted = prop->fixing->GetTargetBody();
  // Closes a share of the remaining gap each step, so the lift rises fast and then levels off.
  // With a target of 10 and steps of 0.02 s, it goes 0, 0.2, 0.396.
  liftPower += (liftPowerTarget - liftPower) * Clock::Delta();
  if (!lifted) return;
  const ForceMode mode = useMass ? ForceMode::Force : ForceMode::VelocityChange;
  const Ref<SceneObject> at = uplift ? uplift : Ref<SceneObject>(Owner());
  lifted->AddForceAtPosition(kUp * liftPower, at->Position(), mode);
  const Ref<zvAvatarControllerManager> manager = avatar ? avatar->controllerManager() : nullptr;
  const Ref<zvAvatarController> active = manager ? manager->activeController : nullptr;
  if (!active) return;
  // The holder is made limp before being pushed. The push shrinks with the tilt, as the dot
  // product is its cosine: upright gives the full bodyFactor share, and leaning 60 degrees gives
  // half.
  active->ForceLimp();
  // Held upside down, it lifts only itself.
  active->ApplyForce(kUp * liftPower * std::max(0.0f, Dot(at->Up(), kUp)) * bodyFactor, mode);
}

zvCartonInput& zvCartonPropController::input() {
  if (!_input) {
    _input = std::make_shared<zvCartonInput>();
    _input->Reset();
  }
  return *_input;
}

void zvCartonPropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (holstered() || !player || !player->Actions) return;
  input().create = player->Actions->Strafe.IsHeld();
}

void zvCartonPropController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  zvPropController::ProcessLateUpdate(avatar);
  zvCartonInput& record = input();
  const Ref<zvAvatarPropManager> props = avatar ? avatar->propManager() : nullptr;
  // Readies the hand for another item only when it is free, the button has been let go and
  // kRefillSeconds have passed since the last item. Holding the button therefore gives one item,
  // not a stream.
  if (props && props->FixingAvailable(targetHoldLocation, false) && !record.create &&
      emptyTime().Seconds() > kRefillSeconds) {
    record.targetEmpty = true;
  }
  // currentAmmo is both the number of items handed out and the index of the next, so reaching
  // Count() means that the carton is empty.
  if (currentAmmo < ammo.Count()) {
    if (record.create && record.targetEmpty) {
      OpenLid();
      CreateItem(avatar);
    }
  } else if (emptyTime().Seconds() > kEmptySeconds && !throwEnabled) {
    // Undoes the throwing ban set in OnAttachProp once the carton is empty and kEmptySeconds have
    // passed; throwEnabled makes this happen once.
    if (prop) {
      prop->allowThrow = true;
      if (prop->launchItem) prop->launchItem->throwEnabled = true;
    }
    throwEnabled = true;
  }
}

void zvCartonPropController::CreateItem(const Ref<zvAvatar>& avatar) {
  if (currentAmmo < 0 || currentAmmo >= ammo.Count()) return;
  const zvCartonAmmo& item = ammo[currentAmmo];
  const Ref<SceneObject> made = zvToolManager::InstantiateById(item.toolId, Owner()->Position(), kIdentity);
  const Ref<zvPropItem> given = made ? made->Get<zvPropItem>() : nullptr;
  // Leaves before anything is used up, so currentAmmo and targetEmpty still allow another try.
  if (!given) return;
  given->Init();
  if (const Ref<zvAvatarPropManager> props = avatar ? avatar->propManager() : nullptr) props->PickUpPropItem(given);
  // Hides the carton's displayed item, whose place the one just made has taken.
  if (item.displayRenderer) item.displayRenderer->SetEnabled(false);
  ++currentAmmo;
  // Closes the gate in ProcessLateUpdate until the button is released and the hand is free again.
  input().targetEmpty = false;
  emptyTime().Restart();
}

void zvCartonPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  // Time spent lying about does not count towards the refill and empty waits.
  emptyTime().Restart();
  // A carton with items left cannot be thrown.
  if (currentAmmo < ammo.Count() && prop && prop->launchItem) prop->launchItem->throwEnabled = false;
}

void zvCartonPropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  input().Reset();
}

void zvEggCartonPropController::Init() {
  if (inited) return;
  zvCartonPropController::Init();
  targetT = closedT;
  // Starts the lid from the closed pose, whatever rotation it was placed with.
  if (cartonLid && closedT) cartonLid->SetLocalRotation(closedT->LocalRotation());
}

void zvEggCartonPropController::OpenLid() {
  targetT = openT;
  animating = true;
  // Runs for each item handed out, so the lid's swing begins again from closed every time.
  animateTime().Restart();
}

void zvEggCartonPropController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  zvCartonPropController::ProcessUpdate(avatar);
  if (!animating) return;
  const float seconds = animateTime().Seconds();
  if (cartonLid && closedT && openT) {
    // Doubling the seconds finishes the swing in half a second: 0.25 s gives 0.5 before easing,
    // and anything from 0.5 s on gives 1.
    const float eased = zvTween::Float(Clamp01(2 * seconds), zvTweenMode::InElastic);
    cartonLid->SetLocalRotation(Lerp(closedT->LocalRotation(), openT->LocalRotation(), eased));
  }
  // Tested after the lid is set, so the pass that ends the animation still places it.
  if (seconds > kOpenSeconds) animating = false;
}

}  // namespace game
