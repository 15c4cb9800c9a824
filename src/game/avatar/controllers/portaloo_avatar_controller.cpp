/*
 * Drives timed stays that end by handing the avatar to another controller or to the ragdoll. The
 * toilet and the teleport pad count from `SetRigManager`, hold the rig at the seat in each late
 * update, and leave through their own `ExitProcess` once their delay is over. The toilet also
 * remembers an avatar passed on to `destination`, and a routine reopens it after a throw-out. The
 * pipe and the zorb rely on their seat bases and add only a time limit for bots.
 */
#include "game/avatar/controllers/portaloo_avatar_controller.h"

#include "engine/animation/ground_fitter.h"
#include "engine/math/random.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controllables.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/players/player.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvPortalooAvatarController, "zvIPACS") {
  ZV_FIELDS(OnPreExitPortaloo, OnEnterPortaloo, doorController, entryHelper, exitHelper, seatedAnimatorPosition,
            destination, goNextController, autoExit, allowExit, entryDelay, avatarCamera);
  ZV_OPERATIONS(EnterRagdoll);
}
ZV_DESCRIBE(zvPipeAvatarController, "zvIPACS") { ZV_FIELDS(botWaitTime); }
ZV_DESCRIBE(zvTeleportPadAvatarController, "zvIPACS") {
  ZV_FIELDS(OnPreExitTeleport, useDestination, entranceInterval, avatarCamera);
}
ZV_DESCRIBE(zvZorbAvatarController, "zvIPACS") {}

namespace {

/// Points the avatar's look-at focus at the camera that the player sees it through.
void LookAtThePlayersCamera(zvAvatarController& controller, const Ref<zvPlayer>& player) {
  const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  if (camera && controller.lookAtFocus()) {
    controller.lookAtFocus()->cameraFocus = camera->GetCameraTransform()->Position();
  }
}

/// Keeps the animated rig at `seat`, from now on.
void HoldInPlace(zvAnimatedAvatarController& controller, const Ref<SceneObject>& seat) {
  controller.animatorPosition = seat;
  controller.UpdateAnimatorPosition();
}

void SyncTheMappedRagdoll(zvAnimatedAvatarController& controller) {
  if (!controller.mapper || !controller.updateKinematics) return;
  controller.AddActiveRig(controller.mapper->requestRagdoll);
  controller.mapper->Sync(/*immediate=*/false);
}

}  // namespace

// The toilet.

void zvPortalooAvatarController::Created() {
  Base::Created();
  if (entryHelper) entryHelper->SetActive(true);
  if (exitHelper) exitHelper->SetActive(false);
}

void zvPortalooAvatarController::Init() {
  if (inited) return;
  Base::Init();
  _input.Reset();
  // With no destination the flag has to drop, because while it is set `ProcessInput` ignores the
  // presses that ask to leave.
  if (!destination) goNextController = false;
}

void zvPortalooAvatarController::SetDoorEnabled(bool enabled) {
  if (doorController) doorController->isEnabled = enabled;
}

void zvPortalooAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool /*useTransition*/) {
  constexpr float kTransitionSeconds = 0.75f;
  _input.Reset();
  mainRig = zvCharacterRig::GetAnimatedName(manager->creatureType);
  // Set when the avatar comes back from `destination`. It is placed without a blend and with the
  // door working, and the next late update throws it out without waiting for `entryDelay`.
  if (inWardrobe) {
    _passedOn = false;
    Base::SetRigManager(manager, false);
    SetDoorEnabled(true);
    if (exitHelper) exitHelper->SetActive(true);
    HoldInPlace(*this, seatedAnimatorPosition);
    return;
  }
  Base::SetRigManager(manager, true);
  rigManager->StartRigTransition(mainRig, kTransitionSeconds);
  SetDoorEnabled(false);
  if (entryHelper) entryHelper->SetActive(false);
  // `entryDelay` counts from here. This and the reset of `_input` above give each fresh entry its
  // full wait, with no leftover wish to leave.
  entryTime().Restart();
}

void zvPortalooAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  OnEnterPortaloo(avatar);
}

void zvPortalooAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  // `isViewing` limits the camera change to the first call of a stay. `Unsubscribe` clears it, so
  // the next stay sets the camera again.
  if (!isViewing && avatarCamera) {
    SetSceneCameraController(player, avatarCamera, nullptr);
    isViewing = cameraInUse = true;
  }
  Base::ProcessInput(player);
  // The press is only noted here and waits for the delay: with `entryDelay` at 2, a press at 0.5 s
  // takes effect in the first late update after 2 s. With `autoExit` or a next controller the way
  // out is already decided, so presses are ignored.
  if (!autoExit && !goNextController && allowExit &&
      (player->Actions->Collect.WasPressed() || player->Actions->Jump.WasPressed())) {
    _input.exit = true;
  }
  LookAtThePlayersCamera(*this, player);
}

void zvPortalooAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (inWardrobe) {
    ExitProcess(avatar);
    return;
  }
  if (entryTime().Seconds() > entryDelay) {
    // Passing on comes before both kinds of exit, so a toilet with a destination never throws out
    // an avatar on its first visit.
    if (goNextController && destination) {
      if (controllerManager) controllerManager->SetSceneActiveController(destination);
      // `_passedOn` makes `available` refuse others while the destination is in use, and
      // `inWardrobe` sends the next arrival down the return path. Returning at once leaves the
      // posing to the destination.
      inWardrobe = _passedOn = true;
      return;
    }
    if (autoExit || _input.exit) {
      SetDoorEnabled(true);
      ExitProcess(avatar);
      inWardrobe = true;
      // The avatar belongs to the ragdoll now: posing it here would hold its body in the toilet.
      return;
    }
  }
  HoldInPlace(*this, seatedAnimatorPosition);
  Base::ProcessLateUpdate(avatar);
  ProcessIK();
  SyncTheMappedRagdoll(*this);
}

void zvPortalooAvatarController::ExitProcess(const Ref<zvAvatar>& avatar) {
  Unsubscribe();
  // Raised before the switch to the ragdoll, so listeners run ahead of the throw.
  OnPreExitPortaloo(avatar);
  EnterRagdoll();
  if (exitHelper) exitHelper->SetActive(true);
  Start(ResetToilet());
}

void zvPortalooAvatarController::EnterRagdoll() {
  // The pose is solved and the mapped ragdoll synced before the switch, so that the body starts to
  // fall from where it sat.
  SolveIK();
  if (iKController && iKController->hasGrounding()) iKController->grounder()->SetEnabled(false);
  if (mapper) {
    AddActiveRig(mapper->requestRagdoll);
    mapper->Sync(/*immediate=*/false);
  }
  if (controllerManager) controllerManager->SetActiveController(kRagdollController);
}

Routine zvPortalooAvatarController::ResetToilet() {
  constexpr float kExitSeconds = 1.5f;
  co_await Seconds(kExitSeconds);
  if (exitHelper) exitHelper->SetActive(false);
  if (entryHelper) entryHelper->SetActive(true);
  // Until this line an arrival is still treated as one coming back. From here the next avatar gets
  // a whole stay, delay included.
  inWardrobe = _passedOn = false;
}

bool zvPortalooAvatarController::available() {
  // One avatar at a time: the next is let in once this one is out, or out of the place it was passed on to.
  return Base::available() && !activeControls && !(_passedOn && destination && destination->activeControls);
}

void zvPortalooAvatarController::Unsubscribe() {
  cameraInUse = isViewing = false;
  Base::Unsubscribe();
}

// The pipe.

void zvPipeAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  constexpr float kShortestBotWait = 2;  // Seconds.
  constexpr float kLongestBotWait = 8;
  Base::ActivateControls(avatar);
  // `ProcessBot` compares this draw with the time since placement. A draw of 3 lets the bot ask to
  // leave on the first call after 3 s.
  if (avatar && avatar->IsBot()) botWaitTime = RandomRange(kShortestBotWait, kLongestBotWait);
}

void zvPipeAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  Base::ProcessBot(bot);
  if (placementTime->Seconds() > botWaitTime) input().exit = true;
}

// The teleport pad.

void zvTeleportPadAvatarController::CollectControllables() {
  Base::CollectControllables();
  // Cleared first, so that collecting again without an entrance leaves none behind. When several
  // match, the last one in the list is kept.
  entrance = nullptr;
  // Exactly that class: a controllable derived from it is some other pad's business.
  for (const Ref<zvAvatarControllable>& controllable : controllables) {
    if (controllable && &controllable->GetType() == &zvTeleporterEntranceAvatarControllable::StaticType()) {
      entrance = controllable.As<zvTeleporterEntranceAvatarControllable>();
    }
  }
}

void zvTeleportPadAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  // The permit is copied for this stay and given back at once, so a block lasts for one arrival.
  // With pads A and B leading to each other, A clears B's permit before sending: the avatar is
  // thrown out limp at B instead of bouncing back, while the next one to step on B goes to A.
  useDestination = _allowDestination;
  _allowDestination = true;
  Base::ActivateControls(avatar);
}

void zvTeleportPadAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!isViewing && avatarCamera) {
    SetSceneCameraController(player, avatarCamera, nullptr);
    isViewing = cameraInUse = true;
  }
  Base::ProcessInput(player);
  LookAtThePlayersCamera(*this, player);
}

void zvTeleportPadAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (placementTime->Seconds() > entranceInterval) {
    ExitProcess(avatar);
    // Handed on or thrown out: the avatar is another controller's from here.
    return;
  }
  HoldInPlace(*this, seatedAnimatorPosition);
  Base::ProcessLateUpdate(avatar);
  // The base serves a pending `exit` inside its own late update. If that ended the stay, the rig
  // must not be posed or synced from here any more.
  if (released) return;
  ProcessIK();
  SyncTheMappedRagdoll(*this);
}

void zvTeleportPadAvatarController::ExitProcess(const Ref<zvAvatar>& avatar) {
  Unsubscribe();
  OnPreExitTeleport(avatar);
  const Ref<zvAvatarController> next = entrance ? entrance->destination : nullptr;
  // A destination that is occupied, or still within its entrance interval, does not make the
  // avatar wait: it is thrown out limp here.
  if (useDestination && next && next->available() && controllerManager) {
    // Has to precede the switch, because the next pad reads its permit when it is activated.
    if (const auto pad = next.As<zvTeleportPadAvatarController>()) pad->SetAllowDestination(false);
    // Keep the manager: the switch deactivates this pad, and with it what it was handed.
    const Ref<zvAvatarControllerManager> manager = controllerManager;
    manager->SetSceneActiveController(next);
    // The manager may refuse the switch, so the result is checked. On success `LetGo` is not run,
    // which is why `leaveTime` is restarted by hand: `available` measures the pad's pause from it.
    // On refusal the ragdoll takes over.
    if (manager->activeController == next) {
      leaveTime->Restart();
      return;
    }
  }
  ExitToRagdoll();
}

void zvTeleportPadAvatarController::Unsubscribe() {
  cameraInUse = isViewing = false;
  Base::Unsubscribe();
}

// The zorb.

void zvZorbAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
}

void zvZorbAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  constexpr float kBotSeconds = 10;
  Base::ProcessBot(bot);
  // Releases right away, where the pipe raises the `exit` flag and leaves the rest to the late
  // update.
  if (placementTime->Seconds() > kBotSeconds) Release();
}

}  // namespace game
