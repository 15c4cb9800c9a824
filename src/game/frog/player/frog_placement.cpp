/*
 * Holds a frog at the placement until a chosen condition lets it go. StartHold locks the frog,
 * tells the placement behaviours and starts one waiting routine picked by the flags; Release tells
 * the behaviours again, frees the frog and starts a cool-down before the place is open. The
 * routines share two flags with ReleaseHold and CancelWaitRelease: isWaiting keeps a wait going,
 * and cancelNextAction tells a waking routine not to release. A hold counter keeps a late
 * cool-down from touching a newer hold.
 */
#include "game/frog/player/frog_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_scan.h"
#include "game/frog/player/limb_placer.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/phone/notification_center.h"
#include "game/players/player.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(ExitStyle, "") { ZV_FIELDS(exitPlacementStyle); }

ZV_DESCRIBE(zvFrogPlacement, "") {
  ZV_FIELDS(deactivateIK, deactivateControls, disableAvatarCollision, limbs, objectsToActivate, editorVisual, exitStyle,
            waitForReleaseCommand, useExitKey, jumpToExit, autoExitIfActive, isTeleportTarget, isTeleporter,
            teleporterDelay, nextPlacement, delayRelease, delayTilNextHold, detectUpsidedown, setCameraToHead,
            isEncased, forceLimbUpdate, isDrivable, releaseNotification, overrideOccupied);
  ZV_OPERATIONS(Release, ReleaseLimp, ReleaseHold, CancelWaitRelease, ExternalReleaseCommand);
}

namespace {

constexpr float kThrowForce = 50;
constexpr float kThrowSeconds = 0.3f;
constexpr Vec3 kThrowDirection{1, -0.5f, 0};
constexpr float kDelayReleaseSeconds = 1;
constexpr float kSameSquared = 1e-10f;  ///< Of the difference, in square metres or square degrees.

/// Set, and not on its way out.
template <class T>
bool Exists(const Ref<T>& ref) {
  return ref && !ref->IsDoomed();
}

bool Near(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < kSameSquared;
}

}  // namespace

void zvFrogPlacement::Created() {
  releaseTime = Clock::Now();
  if (editorVisual) editorVisual->SetEnabled(false);
  GetLimbs();
}

// Taking a frog.

void zvFrogPlacement::StartHold(const Ref<zvFrogPlayer>& frog, bool immediate) {
  // overrideOccupied lifts the occupied test only; a doomed or locked frog is refused either way.
  if (!Exists(frog) || (occupied && !overrideOccupied) || frog->IsLocked()) return;
  // A release's cool-down that is still pending belongs to the frog that left: it must not free this one.
  if (_coolDown.IsRunning()) {
    _coolDown.Stop();
    // The last hold's wait may still be between two steps. Left running, it would take the new
    // hold's isWaiting for its own and could release the new frog.
    _wait.Stop();
    isWaiting = false;
  }
  cancelNextAction = false;
  // Numbers this hold, so that ReleaseHold acts once for it and an older cool-down can tell that
  // it is out of date.
  ++_holds;

  frogPlayer = frog;
  justEntered = true;
  occupied = true;
  if (setCameraToHead) {
    followCamera = frog->followCamera();
    if (followCamera) followCamera->SetCameraToHead();
  }
  if (deactivateControls) frog->interactionEnabled = false;
  const auto ragdoll = frog->ragdollController();
  if (!ragdoll) return;
  if (ragdoll->IsRagdoll()) ragdoll->ForceExitRagdoll();
  frog->LockFrogToTarget(this, immediate);

  // The first flag set in this order decides the way out: with both useExitKey and jumpToExit,
  // only the exit key is watched. With none set, the frog stays until a release is called from
  // elsewhere. The teleport branches do not activate the controllers.
  if (isTeleporter) {
    _wait = Start(TeleportProcess());
  } else if (isTeleportTarget) {
    _wait = Start(TeleportTargetProcess());
  } else {
    ActivateControllers();
    if (waitForReleaseCommand) {
      _wait = Start(WaitReleaseProcess());
    } else if (useExitKey) {
      _wait = Start(WaitExitKeyProcess(frog));
    } else if (autoExitIfActive) {
      _wait = Start(WaitForActiveProcess(frog));
    } else if (jumpToExit) {
      _wait = Start(WaitForJumpProcess(frog));
    } else if (delayRelease) {
      _wait = Start(DelayReleaseProcess(frog));
    }
  }
}

void zvFrogPlacement::EnterHold(const Ref<zvFrogData>& frog) { StartHold(frog, true); }

// Letting it go.

void zvFrogPlacement::Release() {
  releaseTime = Clock::Now();
  DeactivateControllers();
  ReleaseHold();
}

// Leaves releaseTime alone, unlike Release; the cool-down started by ReleaseHold still keeps the
// place occupied for the delay.
void zvFrogPlacement::ReleaseLimp() {
  DeactivateControllers();
  ReleaseHold();
}

void zvFrogPlacement::ReleaseHold() {
  // A behaviour that lets go of the frog while the placement deactivates it comes back here within one release.
  if (!occupied || _releasedHold == _holds) return;
  _releasedHold = _holds;
  if (Exists(frogPlayer)) {
    isWaiting = false;
    // A wait that wakes after this finds isWaiting false, and without this flag it would go on to
    // release a second time.
    cancelNextAction = true;
    frogPlayer->ReleaseHold(exitStyle);
    // The camera that the hold moved to the head goes back to following the frog.
    if (followCamera) followCamera->RevertCamera();
    if (!releaseNotification.empty()) {
      if (const auto centre = zvOSNotificationCenter::GetInstance()) {
        centre->TriggerNotification(releaseNotification, frogPlayer->playerNum());
      }
    }
    if (const auto sound = Get<AudioSource>()) sound->Play();
  }
  // Started even if the frog no longer exists, since only the cool-down frees the place again.
  _coolDown = Start(ReleaseHoldWaiting(_holds));
}

Routine zvFrogPlacement::ReleaseHoldWaiting(int hold) {
  for (int end = 0; end < kCoolDownFrameEnds; ++end) co_await EndOfFrame();
  // Raises the field itself, so after the first cool-down IsAvailable also works with at least
  // kMinCoolDown.
  delayTilNextHold = std::max(delayTilNextHold, kMinCoolDown);
  if (delayTilNextHold > 0) co_await Seconds(delayTilNextHold);
  // A release repeated during the cool-down starts one more; whichever ends after a new hold frees nothing.
  if (hold != _holds) co_return;
  cancelNextAction = false;
  occupied = false;
}

// Created stamps releaseTime too, so a new placement with a delay of 2 is unavailable for its
// first 2 s. StartHold does not ask this method and tests occupied alone.
bool zvFrogPlacement::IsAvailable() const {
  if (delayTilNextHold > 0 && Clock::Now() - releaseTime < delayTilNextHold) return false;
  return !occupied;
}

// Ends the wait without a release: the frog stays held until something else lets it go.
void zvFrogPlacement::CancelWaitRelease() {
  isWaiting = false;
  cancelNextAction = true;
}

// What the placement drives.

void zvFrogPlacement::ActivateControllers() { SetControllers(true); }
void zvFrogPlacement::DeactivateControllers() { SetControllers(false); }

// The listed objects are not switched on or off here; only the placement behaviours in them are
// told, including those on inactive children.
void zvFrogPlacement::SetControllers(bool active) {
  if (!Exists(frogPlayer)) return;
  const Ref<zvFrogPlacement> self = this;
  for (const auto& object : objectsToActivate) {
    if (!Exists(object)) continue;
    for (const auto& behaviour : object->GetAllInChildren<zvPlacementBehaviour>(Inactive::Include)) {
      if (active) {
        behaviour->ActivatePlayerControl(frogPlayer, self);
      } else {
        behaviour->DeactivatePlayerControl(frogPlayer, self);
      }
    }
  }
}

// Limbs and pose.

bool zvFrogPlacement::HasChanged() {
  if (forceLimbUpdate) return true;
  const Vec3 position = Owner()->Position();
  const Vec3 angles = ToEuler(Owner()->Rotation());
  // The pose is compared with the last one reported as changed, so slow drift adds up. The limit
  // is 0.00001: steps of 0.000004 m are reported at the third, at 0.000012 m. A true answer stores
  // the pose, so asking again at once gives false unless forceLimbUpdate is set.
  if (Near(position, lastAskPosition) && Near(angles, lastEular) && !justEntered) return false;
  lastAskPosition = position;
  lastEular = angles;
  justEntered = false;
  return true;
}

const List<Ref<zvFrogLimbPlacer>>& zvFrogPlacement::GetLimbs() {
  // Limbs already listed win over the search. The search runs once even if it finds nothing, so
  // children added later are not picked up.
  if (!_limbsFound && limbs.IsEmpty()) {
    limbs = GetAllInChildren<zvFrogLimbPlacer>(Inactive::Include);
    _limbsFound = true;
  }
  return limbs;
}

float zvFrogPlacement::Tilt() const {
  const Vec3 up = Owner()->Up();
  if (glm::length(up) <= 0) return 0;
  // Rounding can push the product just past 1, where acos gives no number.
  const float cosine = std::clamp(glm::dot(glm::normalize(up), kUp), -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

// The waits.

Routine zvFrogPlacement::TeleportProcess() {
  // A delay of 1 s or less is skipped: 0.5 teleports without waiting, 1.5 waits the full 1.5 s.
  if (teleporterDelay > 1) co_await Seconds(teleporterDelay);
  const Ref<zvFrogPlayer> frog = frogPlayer;
  Release();
  if (nextPlacement) {
    // Opens the place to the next StartHold without waiting for the cool-down.
    occupied = false;
    nextPlacement->StartHold(frog, true);
  }
}

Routine zvFrogPlacement::TeleportTargetProcess() {
  if (teleporterDelay > 1) co_await Seconds(teleporterDelay);
  Release();
}

Routine zvFrogPlacement::WaitReleaseProcess() {
  // A command issued before this hold does not count.
  releaseCommandIssued = false;
  if (isWaiting) co_return;
  isWaiting = true;
  while (isWaiting) {
    co_await EndOfFrame();
    if (isWaiting && releaseCommandIssued) isWaiting = false;
  }
  // The loop also ends when ReleaseHold or CancelWaitRelease clears isWaiting; this flag tells
  // those cases from a release command.
  if (cancelNextAction) {
    cancelNextAction = false;
    co_return;
  }
  Release();
}

Routine zvFrogPlacement::WaitExitKeyProcess(Ref<zvFrogPlayer> frog) {
  if (isWaiting) co_return;
  isWaiting = true;
  if (!Exists(frog)) {
    Release();
    co_return;
  }
  // The player is looked up anew at each step, because the frog may be destroyed or change hands
  // during a wait.
  const auto collectHeld = [&frog] {
    const auto player = Exists(frog) ? frog->GetPlayer() : nullptr;
    return player && player->Actions && player->Actions->Collect.IsHeld();
  };
  // The press that brought the frog in is not its way out.
  while (collectHeld()) co_await AfterPhysicsStep();
  while (true) {
    co_await AfterPhysicsStep();
    if (!isWaiting) co_return;
    if (IsUpsideDown()) isWaiting = false;
    const auto player = Exists(frog) ? frog->GetPlayer() : nullptr;
    if (player && player->Actions && player->Actions->Collect.WasPressed()) {
      isWaiting = false;
      Release();
      co_return;
    }
  }
}

Routine zvFrogPlacement::WaitForActiveProcess(Ref<zvFrogPlayer> frog) {
  if (isWaiting) {
    if (cancelNextAction) {
      cancelNextAction = false;
    } else {
      Release();
    }
    co_return;
  }
  isWaiting = true;
  while (isWaiting) {
    co_await EndOfFrame();
    // deactivateControls cleared interactionEnabled when the hold began, and its return is the
    // signal. If it was never cleared, a living frog is released at the first frame end.
    if (Exists(frog) && !frog->isKilled && frog->interactionEnabled) isWaiting = false;
  }
  if (cancelNextAction) {
    cancelNextAction = false;
  } else {
    Release();
  }
}

Routine zvFrogPlacement::WaitForJumpProcess(Ref<zvFrogPlayer> frog) {
  co_await WaitForPressJump(frog);
  if (cancelNextAction) {
    cancelNextAction = false;
  } else {
    Release();
  }
}

Routine zvFrogPlacement::WaitForPressJump(Ref<zvFrogPlayer> frog) {
  if (isWaiting) co_return;
  isWaiting = true;
  // Jump is not read during these frame ends, so a press made on the way in does not lead straight
  // out.
  for (int end = 0; end < kJumpWatchFrameEnds; ++end) co_await EndOfFrame();
  while (isWaiting) {
    co_await AfterPhysicsStep();
    // The hold may have ended during the wait, so this comes before any input is read.
    if (!isWaiting) break;
    const int playerNum = Exists(frog) ? frog->playerNum() : 0;
    const auto player = Exists(frog) ? frog->GetPlayer() : nullptr;
    if (IsUpsideDown()) isWaiting = false;
    if (player && player->Actions && player->Actions->Jump.WasPressed()) {
      const bool firstPerson =
          zvSaveDataManager::GetInteger(zvSaveDataManager::CONTROLS, "fview", playerNum) == kFirstPersonView;
      // In first-person view a jump is ignored while GetActivePlayers reports one or more.
      if (!firstPerson || zvDepreciated::zvScan::GetActivePlayers() < 1) isWaiting = false;
    }
  }
}

Routine zvFrogPlacement::DelayReleaseProcess(Ref<zvFrogPlayer> frog) {
  co_await Seconds(kDelayReleaseSeconds);
  // This routine does not use isWaiting, so an earlier release or a cancel reaches it only through
  // this flag.
  if (cancelNextAction) {
    cancelNextAction = false;
    co_return;
  }
  Release();
  const auto ragdoll = Exists(frog) ? frog->ragdollController() : nullptr;
  if (!ragdoll) co_return;
  // The throw comes after the release, when the frog is no longer held. Its direction is a
  // constant and does not turn with the placement.
  const auto bodies = ragdoll->GetRigidbodysForThrow();
  ragdoll->DelayCollision();
  const auto toolBox = zvPhysicsToolBox::GetInstance();
  if (!toolBox) co_return;
  for (const auto& body : bodies) {
    toolBox->StartAddingForceDecreasingCommand(body, kThrowForce, kThrowSeconds, kThrowDirection);
  }
}

}  // namespace game
