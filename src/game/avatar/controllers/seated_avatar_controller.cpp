/*
 * Runs the life of a seat, from placement to a single way out. `SetRigManager` opens the stay and
 * starts its clock, and each late update poses the rig, maps the pins, solves the IK and then
 * serves `exit`. The ways out share `released`, which turns true once per stay and stops the
 * posing. `LetGo` freezes the seated pose into the ragdoll before a hand-over, while vehicles may
 * leave through `LeaveAtExitPoint` with a velocity. `Unsubscribe` undoes the pins and frees the
 * seat.
 */
#include "game/avatar/controllers/seated_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvSeatedAvatarController, "zvIPACS") {
  ZV_FIELDS(exitVehiclePosition, releaseToRagdoll, minimumEntranceInterval, minimumExitInterval, automaticExit,
            useSeatedLookAtSettngs, seatedLookAtSettings, releaseOnInput, enableTransition, seatedAnimatorPosition,
            attemptToStand, targets, bendGoalTargets);
  ZV_OPERATIONS(ExitToRagdoll, ReleaseToNav);
}

ZV_DESCRIBE(zvSeatedViewedAvatarController, "zvIPACS") { ZV_FIELDS(viewCamera); }

bool zvSeatedAvatarController::available() {
  if (occupied) return false;
  // Once the pause has passed, the yes is kept and the clock is no longer asked. With an interval
  // of 4, the seat is refused 3 s after a release and offered at 5 s.
  if (!_available) _available = leaveTime->Seconds() > minimumEntranceInterval;
  return _available;
}

Vec3 zvSeatedAvatarController::GetCorePosition() {
  return (seatedAnimatorPosition ? seatedAnimatorPosition : Owner())->Position();
}

const zvLookAtFocusSettings& zvSeatedAvatarController::lookAtFocusSettings() {
  return useSeatedLookAtSettngs ? seatedLookAtSettings : defaultLookAtSettings;
}

void zvSeatedAvatarController::Init() {
  LogDebug("init on avatar controller seated");
  if (inited) return;
  Base::Init();
  input().Reset();
}

void zvSeatedAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool /*useTransition*/) {
  constexpr float kTransitionSeconds = 0.75f;
  input().Reset();
  placementTime->Restart();
  SetAvailable(false);
  occupied = true;
  mainRig = zvCharacterRig::GetAnimatedName(manager->creatureType);
  // The seat's own `enableTransition` decides about the blend; the caller's argument is ignored.
  Base::SetRigManager(manager, enableTransition);
  if (enableTransition) rigManager->StartRigTransition(mainRig, kTransitionSeconds);
  // Opens the new stay. While this is still true from the last one, `LetGo` answers false and the
  // late update does nothing.
  released = false;
}

void zvSeatedAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (propManager) propManager->EnterSeatedLocation();
  if (const Ref<Animator> animator = RigAnimator()) {
    animator->culling = Animator::Culling::AlwaysAnimate;
    animator->SetEnabled(true);
    animator->updateMode = Animator::UpdateMode::Frame;
  }
}

void zvSeatedAvatarController::DeactivateControls(const Ref<zvAvatar>& avatar) {
  // Comes before the base call, while the IK controller is still held and its pins can be
  // released.
  Unsubscribe();
  Base::DeactivateControls(avatar);
  if (propManager) propManager->ExitSeatedLocation();
}

// Can run twice for one stay, from `LetGo` and again from `DeactivateControls`, so it may only do
// things that bear repeating. It also drops an `exit` not yet served.
void zvSeatedAvatarController::Unsubscribe() {
  if (iKController) {
    for (const zvIKTarget& pin : targets) iKController->ReleaseEffectorByType(pin.effector);
    for (const zvIKBendGoalTarget& pin : bendGoalTargets) iKController->ReleaseBendGoalByType(pin.bendGoal);
  }
  occupied = false;
  input().Reset();
  Base::Unsubscribe();
}

void zvSeatedAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  if (camera && lookAtFocus()) lookAtFocus()->cameraFocus = camera->GetCameraTransform()->Position();
  if (releaseOnInput && (player->Actions->GetOut.WasPressed() || player->Actions->Menu.WasPressed())) {
    LogDebug("EXIT SEATED POSITION REQUIESTED");
    input().exit = true;
  }
  Base::ProcessInput(player);
}

void zvSeatedAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (released) return;
  animatorPosition = seatedAnimatorPosition;
  Base::ProcessLateUpdate(avatar);
  ProcessIK();
  if (autoUpdateFullbodyIK()) SolveIK();
  // Served after the pose is solved. A derived `Release` may refuse, as `ReleaseFromVehicle` does
  // early in a stay: `released` then stays false, the seat goes on posing, and the cleared flag
  // means that the player has to ask again.
  if (input().exit) {
    Release();
    input().exit = false;
    if (released) return;
  }
  if (mapper && updateKinematics) {
    AddActiveRig(mapper->requestRagdoll);
    mapper->Sync(/*immediate=*/false);
  }
}

void zvSeatedAvatarController::ProcessIK() {
  if (iKController && iKController->hasGrounding()) iKController->grounder()->SetEnabled(false);
  UpdateIKTargets();
  Base::ProcessIK();
}

void zvSeatedAvatarController::UpdateIKTargets() {
  if (!iKController) return;
  // Prop targets go first, so that the seat's pins have the last word on the limbs. A pin without
  // a target is logged and skipped on every pass, and the others still apply.
  iKController->ReleasePropTargets();
  for (const zvIKTarget& pin : targets) {
    if (pin.target) {
      iKController->MapEffectorByType(pin.effector, pin.target, pin.weight);
    } else {
      LogError("PIM find NULL zvIKTarget");
    }
  }
  for (const zvIKBendGoalTarget& pin : bendGoalTargets) {
    if (pin.target) {
      iKController->MapBendGoalByType(pin.bendGoal, pin.target, pin.weight);
    } else {
      LogError("PIM find NULL zvIKBendGoalTarget");
    }
  }
}

bool zvSeatedAvatarController::LetGo() {
  // Reads and sets in one step, before anything else runs. An impact that arrives during the
  // hand-over therefore gets false and cannot start a second exit.
  if (std::exchange(released, true)) return false;
  leaveTime->Restart();
  // The order matters: the pose is solved with the pins still mapped, the ragdoll limbs copy it,
  // and only then does `Unsubscribe` release the pins.
  ProcessAndSolveIK();
  SyncRagdollLimbs();
  Unsubscribe();
  return true;
}

void zvSeatedAvatarController::HandOverTo(std::string_view controllerId) {
  if (!controllerManager) return;
  controllerManager->SetActiveController(controllerId);
  if (controllerManager->activeController == this) controllerManager->SetActiveController(kRagdollController);
}

void zvSeatedAvatarController::Release() {
  if (!LetGo()) return;
  LogDebug("RELEASE ME !!!");
  HandOverTo(kRagdollController);
  if (attemptToStand) HandOverTo(kWalkingController);
}

void zvSeatedAvatarController::LeaveAtExitPoint(const Vec3& velocity) {
  leaveTime->Restart();
  // `released` is set here without being tested, so the caller has to check it first, as
  // `ReleaseFromVehicle` does.
  released = true;
  SolveIK();
  occupied = false;
  Unsubscribe();
  if (!controllerManager) return;
  // Keep the manager: the switch deactivates this controller, and with it what it was handed.
  const Ref<zvAvatarControllerManager> manager = controllerManager;
  // Kept for the same reason as the manager: the body position is released after the switch.
  const Ref<zvRigIKController> ik = iKController;
  manager->SetActiveController(kVehicleExitController);
  if (targetPose && ik) ik->ReleaseBodyPosition(targetPose);
  const Ref<zvAvatarController> next = manager->activeController;
  const Ref<RigidBody> exitBody = next ? next->Get<RigidBody>() : nullptr;
  // The switch stands even without a body or an exit point; only the placement and the velocity
  // are left out.
  if (!exitBody || !exitVehiclePosition) return;
  // Kinematic while it is moved, so that physics does not act on it halfway. The velocity comes
  // last, once the body is dynamic again and can carry it.
  exitBody->SetKinematic(true);
  exitBody->SetPosition(exitVehiclePosition->Position());
  exitBody->SetRotation(exitVehiclePosition->Rotation());
  exitBody->SetKinematic(false);
  exitBody->SetVelocity(velocity);
}

void zvSeatedAvatarController::ReleaseFromVehicle(const Ref<RigidBody>& vehicle, float physicsDelta) {
  if (releaseToRagdoll || !exitVehiclePosition) {
    // The qualified call bypasses overrides. A vehicle whose own `Release` leads here would
    // otherwise call itself without end.
    zvSeatedAvatarController::Release();
    return;
  }
  // Applies to the exit point only; the ragdoll way above has no minimum stay. With 4 s, a request
  // at 3 s is dropped and one at 4 s goes through.
  if (placementTime->Seconds() < minimumExitInterval || released) return;
  const Vec3 velocity = vehicle ? vehicle->Velocity() : kZero;
  targetRagdollVelocity = velocity / physicsDelta;
  LeaveAtExitPoint(velocity);
}

void zvSeatedAvatarController::ExitToRagdoll() {
  if (LetGo()) HandOverTo(kRagdollController);
}

void zvSeatedAvatarController::ReleaseToNav() {
  if (LetGo()) HandOverTo(kWalkingController);
}

void zvSeatedAvatarController::ApplyImpact(const zvBodyImpact& impact) {
  Base::ApplyImpact(impact);
  // The base takes the impact first, then the seat throws the avatar out. If the stay has already
  // ended, only the base's part happens.
  ExitToRagdoll();
}

void zvSeatedAvatarController::ApplyExplosiveImpact(const zvBodyExplosiveImpact& impact) {
  Base::ApplyExplosiveImpact(impact);
  ExitToRagdoll();
}

void zvSeatedViewedAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kAutomaticExitSeconds = 0.5f;
  if (!cameraInUse && viewCamera) {
    SetSceneCameraController(player, viewCamera, nullptr);
    cameraInUse = true;
  }
  // Raised again on each call after 0.5 s, so an automatic exit that was refused is retried,
  // unlike a single press.
  if (automaticExit && placementTime->Seconds() > kAutomaticExitSeconds) input().exit = true;
  Base::ProcessInput(player);
}

void zvSeatedViewedAvatarController::Unsubscribe() {
  cameraInUse = false;
  Base::Unsubscribe();
}

}  // namespace game
