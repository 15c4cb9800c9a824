/*
 * Turns a holder's actions into gunfire, tether requests and switched accessories. For guns,
 * ProcessInput fills an input record and ProcessUpdate fires for as long as its shoot flag stands;
 * single-shot kinds clear that flag and fire from the press instead. ShootGun sets the recoil
 * before each shot. The laser and torch controllers have no gun: they flip a remembered on/off
 * state, which attaching and releasing apply to the accessory without changing it.
 */
#include "game/props/controllers/gun_prop_controller.h"

#include "game/mechanics/physics/tether_system.h"
#include "game/players/player.h"
#include "game/props/prop_item.h"
#include "game/weapons/guns/gun_system.h"
#include "game/weapons/guns/weapon_fixing.h"

namespace game {

ZV_DESCRIBE(zvGunInput, "zvProps") { ZV_FIELDS(shoot, reload, aim, shootWasPressed); }
ZV_DESCRIBE(zvAKInput, "zvProps") {}
ZV_DESCRIBE(zvCrossBowInput, "zvProps") {}
ZV_DESCRIBE(zvDesertEagleInput, "zvProps") {}
ZV_DESCRIBE(zvLazerInput, "zvProps") {}
ZV_DESCRIBE(zvPSGInput, "zvProps") {}
ZV_DESCRIBE(zvRPGInput, "zvProps") {}
ZV_DESCRIBE(zvShotgunInput, "zvProps") {}
ZV_DESCRIBE(zvSoakerInput, "zvProps") {}
ZV_DESCRIBE(zvGrappleInput, "zvProps") { ZV_FIELDS(contract, release, destroy); }
ZV_DESCRIBE(zvGunPropController, "zvProps") { ZV_FIELDS(gun); }
ZV_DESCRIBE(zvAKPropController, "zvProps") {}
ZV_DESCRIBE(zvCrossBowPropController, "zvProps") {}
ZV_DESCRIBE(zvLazerPropController, "zvProps") {}
ZV_DESCRIBE(zvRPGPropController, "zvProps") {}
ZV_DESCRIBE(zvShotgunPropController, "zvProps") {}
ZV_DESCRIBE(zvSoakerPropController, "zvProps") {}
ZV_DESCRIBE(zvDesertEaglePropController, "zvProps") {}
ZV_DESCRIBE(zvPSGPropController, "zvProps") {}
ZV_DESCRIBE(zvGrapplePropController, "zvProps") { ZV_FIELDS(fixedTetherSource); }
ZV_DESCRIBE(zvAKLazerPropController, "zvProps") { ZV_FIELDS(lazerTarget); }
ZV_DESCRIBE(zvAKTorchPropController, "zvProps") { ZV_FIELDS(torch, keepOn, startOn); }

namespace {

/// The holder's actions, or none when the player has none.
const zvPlayerActions* ActionsOf(const Ref<zvPlayer>& player) { return player ? player->Actions.get() : nullptr; }

}  // namespace

zvGunInput& zvGunPropController::input() {
  // MakeInput is virtual, so the record has the type of the gun's own kind.
  // zvGrapplePropController::gInput casts it unchecked and relies on getting a zvGrappleInput.
  if (!_input) {
    _input = MakeInput();
    _input->Reset();
  }
  return *_input;
}

void zvGunPropController::Init() {
  // Running twice would be harmful: ShootGun overwrites recoilForce, so a second run could store
  // an aimed, reduced force as the authored one.
  if (inited) return;
  zvPropController::Init();
  if (!gun) return;
  gun->Init();
  maxRecoil = gun->recoilForce;
}

void zvGunPropController::ProcessInput(const Ref<zvPlayer>& player) {
  const zvPlayerActions* actions = ActionsOf(player);
  if (holstered() || !actions) return;
  zvGunInput& record = input();
  record.shoot = actions->Shoot.IsHeld();
  record.reload = actions->Reload.WasPressed();
  record.aim = actions->Strafe.IsHeld();
  record.shootWasPressed = actions->Shoot.WasPressed();
  if (record.reload && gun) gun->Reload();
}

void zvGunPropController::ProcessUpdate(const Ref<zvAvatar>& /*avatar*/) {
  // ProcessInput leaves the record as it was while holstered, so holstered() is tested here too; a
  // shoot flag left true would otherwise go on firing.
  if (!holstered() && input().shoot) ShootGun();
}

void zvGunPropController::ShootGun() {
  if (!gun) return;
  // Worked out from maxRecoil for each shot, so the reduction does not pile up: an authored 50
  // gives 5 while aiming and 50 again afterwards.
  gun->recoilForce = input().aim ? maxRecoil * kAimedRecoil : maxRecoil;
  gun->Shoot();
}

void zvGunPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  if (!gun) return;
  // The gun carries its own copy of the holder's profile id, which OnReleaseProp clears again.
  gun->currentAvatarProfileId = currentAvatarProfileId;
  gun->ResfreshBody();
}

void zvGunPropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  // Drops a held trigger along with the gun, and does so before the null check because the record
  // exists even without a gun.
  input().Reset();
  if (!gun) return;
  gun->currentAvatarProfileId.clear();
  gun->ResfreshBody();
}

void zvDesertEaglePropController::ProcessInput(const Ref<zvPlayer>& player) {
  zvGunPropController::ProcessInput(player);
  // With shoot cleared, ProcessUpdate has nothing to fire, so holding the trigger gives the one
  // shot made below from the press.
  input().shoot = false;
  if (input().shootWasPressed) ShootGun();
}

void zvPSGPropController::ProcessInput(const Ref<zvPlayer>& player) {
  zvGunPropController::ProcessInput(player);
  // As for zvDesertEaglePropController: the press fires, the hold does not.
  input().shoot = false;
  if (input().shootWasPressed) ShootGun();
}

void zvGrapplePropController::ProcessInput(const Ref<zvPlayer>& player) {
  zvGunPropController::ProcessInput(player);
  const zvPlayerActions* actions = ActionsOf(player);
  if (!actions) return;
  zvGrappleInput& record = gInput();
  record.release = actions->GrappleRelease.WasPressed();
  record.contract = actions->GrappleContract.IsHeld();
  // Shares its action with contract: the pass in which the button goes down sets both, and later
  // passes of the same hold set only contract.
  record.destroy = actions->GrappleContract.WasPressed();
}

void zvAKLazerPropController::Init() {
  if (inited) return;
  zvPropController::Init();
  if (!lazerTarget) return;
  // The other methods test this flag before they use lazerTarget, so it is set only once the
  // target is known to exist.
  isValidLazer = true;
  lazerTarget->toggleOff();
}

void zvAKLazerPropController::ProcessInput(const Ref<zvPlayer>& player) {
  const zvPlayerActions* actions = ActionsOf(player);
  if (!isValidLazer || !actions || !actions->Strafe.IsHeld() || !actions->HeadLights.WasPressed()) return;
  lazerOn = !lazerOn;
  lazerOn ? lazerTarget->toggleOn() : lazerTarget->toggleOff();
}

void zvAKLazerPropController::ProcessLateUpdate(const Ref<zvAvatar>& /*avatar*/) {
  if (isValidLazer && lazerOn) lazerTarget->SetTargetLocation();
}

void zvAKLazerPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  // lazerOn outlives a release, so a sight that was on when the rifle was let go comes back on
  // here.
  if (isValidLazer && lazerOn) lazerTarget->toggleOn();
}

void zvAKLazerPropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  if (isValidLazer) lazerTarget->toggleOff();
}

void zvAKTorchPropController::Init() {
  if (inited) return;
  zvPropController::Init();
  if (!torch) return;
  isValidTorch = true;
  // startOn does not touch torchOn. With startOn true and torchOn still false, the torch shines in
  // the world and goes out on the first attach, until the holder switches it on.
  torch->SetActive(startOn);
}

void zvAKTorchPropController::ProcessInput(const Ref<zvPlayer>& player) {
  const zvPlayerActions* actions = ActionsOf(player);
  if (!isValidTorch || !actions || !actions->Strafe.IsHeld() || !actions->HeadLights.WasPressed()) return;
  torchOn = !torchOn;
  torch->SetActive(torchOn);
}

void zvAKTorchPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  if (isValidTorch) torch->SetActive(torchOn);
}

void zvAKTorchPropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  // Only the light changes, not torchOn: with keepOn false, a torch that was on goes dark here and
  // lights again on the next attach.
  if (isValidTorch) torch->SetActive(torchOn && keepOn);
}

}  // namespace game
