/*
 * Runs two hand-held lights, the glow stick and the torch. A glow stick keeps a twin in the other
 * hand: attaching or holstering raises the create flag, and ProcessLateUpdate uses it up once the
 * stick is drawn. Both lights save effort far away in the same way: FollowLevel times how long
 * they have been beyond the nearest level of detail, and LateFrame switches them off when
 * LongOutOfRange says so.
 */
#include "game/props/controllers/light_prop_controllers.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object_lod.h"
#include "game/core/tools/tools_options.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvGlowStickInput, "zvProps") { ZV_FIELDS(press, detect, create); }
ZV_DESCRIBE(zvGlowStickPropController, "zvProps") {
  ZV_FIELDS(lightGlow, leftGlowSticks, isLeft, activeControllerType, leftProp, leftHandEmpty, currentLODLevel);
}
ZV_DESCRIBE(zvTorchInput, "zvProps") { ZV_FIELDS(press); }
ZV_DESCRIBE(zvTorchPropController, "zvProps") { ZV_FIELDS(torch, held, currentLODLevel); }

namespace {

/// Whether a light left beyond the nearest level of detail has been out of everybody's way long enough to go dark.
bool LongOutOfRange(int level, const std::optional<zvStopWatch>& since, float seconds) {
  // Level 0 is the nearest, where the watch is ignored even if it still runs from an earlier
  // departure. At level 2 with 31 seconds on the watch and a limit of 30, the result is true.
  return level != 0 && since && since->Seconds() > seconds;
}

/// Leaving the nearest level starts the watch.
void FollowLevel(int& current, std::optional<zvStopWatch>& since, int level) {
  if (level == current) return;
  // Going from 0 to 1 to 2 starts the watch at the first step only, so moving further away does
  // not set the count back.
  if (current == 0) zvStopWatch::StartWatch(since);
  current = level;
}

}  // namespace

// The glow stick.

zvGlowStickInput& zvGlowStickPropController::input() {
  if (!_input) _input = std::make_shared<zvGlowStickInput>();
  return *_input;
}

void zvGlowStickPropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  if (!holstered()) {
    // The twin does not read Attack itself, so one press is not taken by both sticks.
    if (!input().detect && !isLeft) input().press = player->Actions->Attack.WasPressed();
    if (input().press && player->hasAvatar()) StartDance(player->avatar);
  } else if (leftProp && !leftHandEmpty) {
    // This sets leftHandEmpty, so the branch runs once for each holstering and not on every pass.
    PutAwayTwin();
    // ProcessLateUpdate leaves the request standing while the stick is holstered, so the twin
    // returns when it is drawn again.
    input().create = true;
  }
}

void zvGlowStickPropController::StartDance(const Ref<zvAvatar>& avatar) {
  if (!avatar || avatar->isLimp()) return;
  const auto controllers = avatar->controllerManager();
  // A dance that is already running is left to go on, not started afresh.
  if (!controllers || controllers->IsControllerActive(activeControllerType)) return;
  controllers->SetActiveController(activeControllerType);
  OnUseProp();
  input().press = false;
  zvStopWatch::StartWatch(danceTime);
}

void zvGlowStickPropController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (!input().create || holstered()) return;
  input().create = false;
  FillOtherHand(avatar);
}

// Makes the twin the first time and brings the same one back afterwards. PutAwayTwin only
// deactivates it, so leftProp stays usable.
void zvGlowStickPropController::FillOtherHand(const Ref<zvAvatar>& avatar) {
  if (!leftHandEmpty || !avatar) return;
  if (!leftProp) {
    if (!leftGlowSticks) return;
    leftProp = leftGlowSticks->GeneratePropForAvatar(avatar);
    if (!leftProp) return;
  } else {
    // PutAwayTwin switched the twin off, so it is woken before the pick-up.
    leftProp->Owner()->SetActive(true);
    if (const auto manager = avatar->propManager()) manager->PickUpPropItem(leftProp);
    // If the pick-up fails, leftHandEmpty stays true and a later request can try again.
    if (!leftProp->IsHeld()) return;
  }
  leftHandEmpty = false;
}

void zvGlowStickPropController::PutAwayTwin() {
  if (leftHandEmpty) return;
  if (leftProp) {
    leftProp->ReleaseObject();
    leftProp->Owner()->SetActive(false);
  }
  leftHandEmpty = true;
}

void zvGlowStickPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvLODPropController::OnAttachProp(fixing);
  input().Reset();
  // Lights the stick again if LateFrame had put it out.
  if (lightGlow) lightGlow->SetActive(true);
  // Without the isLeft test the twin would ask for a twin of its own.
  if (!isLeft) input().create = true;
}

void zvGlowStickPropController::OnReleaseProp() {
  zvLODPropController::OnReleaseProp();
  input().Reset();
  if (!isLeft) PutAwayTwin();
}

void zvGlowStickPropController::OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) {
  FollowLevel(currentLODLevel, outOfRangeTime, lod->currentLODLevel);
}

void zvGlowStickPropController::LateFrame() {
  if (lightGlow && lightGlow->IsActiveSelf() && LongOutOfRange(currentLODLevel, outOfRangeTime, kDarkAfter)) {
    lightGlow->SetActive(false);
  }
}

// The torch.

zvTorchInput& zvTorchPropController::input() {
  if (!_input) _input = std::make_shared<zvTorchInput>();
  return *_input;
}

void zvTorchPropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (holstered() || !player) return;
  input().press = player->Actions->ActivateRemote.WasPressed();
  if (!input().press) return;
  OnUseProp();
  // The light object's own state is the switch, so after LateFrame has darkened the torch the next
  // press lights it.
  if (torch) torch->SetActive(!torch->IsActiveSelf());
  input().press = false;
}

void zvTorchPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvLODPropController::OnAttachProp(fixing);
  held = true;
}

void zvTorchPropController::OnReleaseProp() {
  zvLODPropController::OnReleaseProp();
  held = false;
}

void zvTorchPropController::OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) {
  FollowLevel(currentLODLevel, outOfRangeTime, lod->currentLODLevel);
}

void zvTorchPropController::LateFrame() {
  // The held test keeps a torch burning in a hand however far off it is.
  if (torch && torch->IsActiveSelf() && !held && LongOutOfRange(currentLODLevel, outOfRangeTime, kDarkAfter)) {
    torch->SetActive(false);
  }
}

}  // namespace game
