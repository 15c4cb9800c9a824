/*
 * Moves a climber along a ladder and shapes the grip of hands and feet from the height climbed.
 * StartClimb must come first, as it sets the ladder's axis, its length and the grip bases that
 * later passes measure from. After that, ProcessInput stores what the stick asks,
 * ProcessLateUpdate moves the climb transform and the limb targets, and ProcessPhysics steers the
 * body after the transform. In a slide this turns round and the transform follows the body. Jump
 * and ExitLadder set `released`, which stops the climbing and steering until SetRigManager clears
 * it.
 */
#include "game/avatar/controllers/climbing_ladder_avatar_controller.h"

#include "engine/animation/ground_fitter.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvClimbFoot, "zvIPACS") { ZV_FIELDS(isLeft, holder, foot); }
ZV_DESCRIBE(zvClimbHand, "zvIPACS") { ZV_FIELDS(isLeft, holder, hand); }
ZV_DESCRIBE(zvClimbCore, "zvIPACS") { ZV_FIELDS(holder, core); }
ZV_DESCRIBE(zvClimbingLadderAvatarController, "zvIPACS") {
  ZV_FIELDS(feet, hands, core, slideFeet, slideHands, slideCore, startFeet, startHands, startCore, vSpeed, rungGap,
            totalRungs, climbBody, climbTransform);
  ZV_OPERATIONS(ExitLadder, Jump);
}

namespace {

constexpr float kRigTransitionSeconds = 0.75f;
// StartClimb may place the climber at exactly 0 or ladderHeight, and neither counts as past the
// end.
constexpr float kOverTheEnd = 0.1f;   ///< Metres past either end of the ladder that step off there.
// With Sprint held, a stick between -0.1 and 0.2 still climbs, at the ordinary speed.
constexpr float kFastClimb = 0.2f;    ///< Of the stick up, with Sprint.
constexpr float kSlide = -0.1f;       ///< Of the stick down, with Sprint.
constexpr float kSpeedEasing = 10;    ///< A second.
constexpr float kGripEasing = 20;     ///< A second.
constexpr float kStrafeYaw = -20;     ///< Degrees for a full stick.
constexpr float kSwayRoll = 15;       ///< Degrees.
constexpr float kStrafeShift = 0.2f;  ///< Metres for a full stick.
constexpr float kHandDrop = -0.1f;    ///< Metres below the grip as a hand lets go.
constexpr float kHandTurn = -60;      ///< Degrees over a grip cycle...
constexpr float kHandTurnStart = 30;  ///< ...from this.
constexpr float kFootReach = 0.2f;    ///< Metres out from the rung over a cycle.
constexpr float kFootTurn = -50;      ///< Degrees over a cycle.

// Pairs limbs by side and not by index, so the lists may differ in order or length. The first
// match wins, and null means that the list has no limb on that side.
template <class Limb>
const Limb* SameSide(const List<Limb>& limbs, bool isLeft) {
  for (const Limb& limb : limbs) {
    if (limb.isLeft == isLeft) return &limb;
  }
  return nullptr;
}

void CopyPose(const Ref<SceneObject>& to, const Ref<SceneObject>& from) {
  if (to && from) to->SetPose(from->Position(), from->Rotation());
}

/// Where a limb grips at a point of the cycle of period `period`, and how far through its step it is.
struct Grip {
  float step;  ///< Metres up the ladder of its rung, from where it started.
  float through;
};

// Rounds down rather than towards zero, so `through` stays between 0 and 1 below the start as
// well. With a period of 1.6, an offset of 2.0 gives step 1.6 and through 0.25, and -0.4 gives
// step -1.6 and through 0.75.
Grip GripAt(float offset, float period) {
  const float step = period * std::floor(offset / period);
  return {step, (offset - step) / period};
}

void EaseTowards(const Ref<SceneObject>& holder, const Vec3& target, float frameTime) {
  if (holder) holder->SetPosition(Lerp(holder->Position(), target, Clamp01(frameTime * kGripEasing)));
}

}  // namespace

Vec3 zvClimbingLadderAvatarController::GetCorePosition() {
  if (useTopExitLocation) return ladderInfo.exitTopPosition;
  if (useBottomExitLocation) return ladderInfo.exitBottomPosition;
  return Base::GetCorePosition();
}

void zvClimbingLadderAvatarController::Init() {
  if (inited) return;
  Base::Init();
  bodyPosition = targetPose;
  // StartClimb repeats this lookup, so it does not depend on Init having run.
  if (!climbBody) climbBody = Get<zvClimbBody>();
}

void zvClimbingLadderAvatarController::StartClimb(const zvLadderInfo& info, float desiredHeight) {
  if (!climbBody) climbBody = Get<zvClimbBody>();
  ladderInfo = info;
  useTopExitLocation = false;
  useBottomExitLocation = false;

  Owner()->SetPose(info.startClimbPosition, info.startClimbRotation);
  // Read after the pose is set, since the ladder's axis is the up direction of its start rotation.
  climbVector = Owner()->Up();
  rungGap = info.rungGap;
  totalRungs = info.totalRungs;
  startLocation = info.startClimbPosition;
  if (climbBody) {
    climbBody->SetKinematic(true);
    climbBody->MoveToTransform(Owner(), /*immediate=*/true);
  }
  if (climbTransform) climbTransform->SetLocalPose(kZero, Quat());

  // The excess rungs are not climbed: 25 rungs 0.8 m apart with 5 in excess leave 20 - 4 = 16 m.
  ladderHeight = rungGap * totalRungs - rungGap * info.excessRungs;
  endLocation = startLocation + climbVector * ladderHeight;

  // The grip bases are taken before the object is raised to desiredHeight below. UpdateLimbs adds
  // whole steps to them, so a change to this order would shift the grips.
  for (zvClimbFoot& foot : feet) {
    if (const zvClimbFoot* start = SameSide(startFeet, foot.isLeft)) {
      if (start->foot) foot.worldPosition = start->foot->Position();
      CopyPose(foot.holder, start->holder);
      CopyPose(foot.foot, start->foot);
    }
  }
  for (zvClimbHand& hand : hands) {
    if (const zvClimbHand* start = SameSide(startHands, hand.isLeft)) {
      if (start->hand) hand.worldPosition = start->hand->Position();
      CopyPose(hand.holder, start->holder);
      CopyPose(hand.hand, start->hand);
    }
  }
  if (startCore.core) core.worldPosition = startCore.core->Position();
  CopyPose(core.holder, startCore.holder);
  CopyPose(core.core, startCore.core);

  // Kept on the ladder: on one of 16 m, a desired height of 20 becomes 16 and a negative one
  // becomes 0.
  Owner()->SetPosition(startLocation + climbVector * std::max(0.f, std::min(ladderHeight, desiredHeight)));
  if (climbBody) climbBody->MoveToTransform(Owner(), /*immediate=*/true);
  SetClimbing();
  UpdateClimbing();
}

void zvClimbingLadderAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  if (rigManager) rigManager->StartRigTransition(mainRig, kRigTransitionSeconds);
  released = false;
}

// The limbs of the outgoing controller are synced before the base decides, so this happens even
// when the change is refused.
bool zvClimbingLadderAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  if (from) from->SyncRagdollLimbs();
  return Base::CanChangeFrom(from);
}

void zvClimbingLadderAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  if (camera && lookAtFocus()) lookAtFocus()->cameraFocus = camera->GetCameraTransform()->Position();
  const zvPlayerActions& actions = *player->Actions;
  const Vec2 move = actions.Move.Value();
  _input.climb = move.y;
  _input.strafe = move.x;
  // A centred stick leaves climbDir alone, so the climber goes on looking the way it last moved.
  if (move.y < 0) climbDir = -1;
  if (move.y > 0) climbDir = 1;
  _input.sprint = actions.Sprint.IsHeld();
  _input.jump = actions.Jump.WasPressed();
  if (_input.jump) Jump();
}

void zvClimbingLadderAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  OnProcessPhysics(avatar);
  if (released || !climbBody) return;
  climbBody->SetKinematic(false);
  // The body is steered only while climbing. In a slide it is left to the physics, and
  // UpdateClimbing reads its height back.
  if (climbState == zvClimbState::CLIMBING && climbTransform) climbBody->MoveToTransform(climbTransform);
}

void zvClimbingLadderAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (!released) UpdateClimbing();
  Base::ProcessLateUpdate(avatar);
}

void zvClimbingLadderAvatarController::UpdateClimbing() {
  if (!climbTransform) return;
  const float frameTime = Clock::Delta();
  const bool fast = _input.sprint && _input.climb > kFastClimb;
  if (_input.sprint && _input.climb < kSlide) {
    SetSliding();
    const float fallen = climbBody ? HeightOnLadder(climbBody->position()) : 0;
    // Sliding off the foot goes through Release, not through ExitLadder and its exit positions.
    if (fallen < -kOverTheEnd) {
      Release();
      return;
    }
    climbTransform->SetPosition(startLocation + climbVector * fallen);
    UpdateSlidingLimbs();
    return;
  }
  SetClimbing();
  const float k = Clamp01(frameTime * kSpeedEasing);
  // Eases towards the wanted speed. With vSpeed 1, a full stick and 0.02 s frames, k is 0.2, so
  // climb goes 0, 0.2, 0.36. Sprint raises the goal to 1.3.
  climb += (vSpeed * (fast ? kFastFactor : 1) * _input.climb - climb) * k;
  lean += (_input.strafe - lean) * k;
  climbTransform->SetPosition(climbTransform->Position() + climbVector * climb * frameTime);

  const float height = HeightOnLadder(climbTransform->Position());
  // Both ends are judged before the position is snapped back, because the snapped height would no
  // longer show that the end was passed. The exit itself waits until the limbs have been placed at
  // the snapped position.
  const bool topDue = height > ladderHeight + kOverTheEnd;
  const bool bottomDue = height < -kOverTheEnd;
  if (topDue) climbTransform->SetPosition(endLocation);
  if (bottomDue) climbTransform->SetPosition(startLocation);

  if (core.holder) climbDistance = core.holder->Position().y - core.worldPosition.y;
  UpdateLimbs();

  if (bottomDue) {
    // Has to be set before ExitLadder, so that GetCorePosition answers with the exit during the
    // handover.
    useBottomExitLocation = true;
    ExitLadder();
  } else if (topDue) {
    useTopExitLocation = true;
    ExitLadder();
  }
}

// One full sway takes two rungs. With a gap of 0.8 the period is 1.6: a distance of 0.4 rolls the
// core 15 degrees, 0.8 none and 1.2 -15. Below the start fmod turns negative and the clamp holds
// the roll at zero.
void zvClimbingLadderAvatarController::SwayCore() {
  const float period = 2 * rungGap;
  const float phase = Clamp(std::fmod(climbDistance, period), 0.f, period);
  const float sway = std::sin(phase / period * 2 * kPi);
  if (!core.core) return;
  core.core->SetLocalPose(Vec3(_input.strafe * kStrafeShift, 0, 0),
                          FromEuler(0, _input.strafe * kStrafeYaw, sway * kSwayRoll));
}

// Each limb steps two rungs at a time, half a period apart from its partner. Hands and feet are
// offset the opposite way, so the left hand moves with the right foot. At a distance of 2.0 with a
// period of 1.6, the left hand is 0.25 through its step and the right hand 0.75.
void zvClimbingLadderAvatarController::UpdateLimbs() {
  const float period = 2 * rungGap;
  const float frameTime = Clock::Delta();
  SwayCore();
  for (const zvClimbHand& hand : hands) {
    const float offset = climbDistance + (hand.isLeft ? 0 : period / 2);
    const Grip grip = GripAt(offset, period);
    EaseTowards(hand.holder, hand.worldPosition + climbVector * grip.step, frameTime);
    const float through = Clamp01(grip.through);
    if (hand.hand) {
      // Over a step the hand rises from 0.1 m below the grip up to it, while its roll goes from 30
      // to -30 degrees.
      hand.hand->SetLocalPose(Vec3(0, (1 - through) * kHandDrop, 0),
                              FromEuler(0, 0, through * kHandTurn + kHandTurnStart));
    }
  }
  for (const zvClimbFoot& foot : feet) {
    const float offset = climbDistance + (foot.isLeft ? period / 2 : 0);
    const Grip grip = GripAt(offset, period);
    EaseTowards(foot.holder, foot.worldPosition + climbVector * grip.step, frameTime);
    if (foot.foot)
      foot.foot->SetLocalPose(Vec3(0, 0, grip.through * kFootReach), FromEuler(0, grip.through * kFootTurn, 0));
  }
}

// climbDistance is not updated during a slide, so the core keeps its last roll and only the strafe
// still moves it. A limb without a slide counterpart stays where it was.
void zvClimbingLadderAvatarController::UpdateSlidingLimbs() {
  const float frameTime = Clock::Delta();
  SwayCore();
  const auto follow = [frameTime](const Ref<SceneObject>& holder, const Ref<SceneObject>& limb,
                                  const Ref<SceneObject>& slideLimb) {
    if (!slideLimb) return;
    EaseTowards(holder, slideLimb->Position(), frameTime);
    if (limb && holder) limb->SetPose(holder->Position(), slideLimb->Rotation());
  };
  for (const zvClimbHand& hand : hands) {
    if (const zvClimbHand* slide = SameSide(slideHands, hand.isLeft)) follow(hand.holder, hand.hand, slide->hand);
  }
  for (const zvClimbFoot& foot : feet) {
    if (const zvClimbFoot* slide = SameSide(slideFeet, foot.isLeft)) follow(foot.holder, foot.foot, slide->foot);
  }
}

// A press too soon after placement, or after the climber has let go, is dropped. `released` is set
// before EnterRagdoll because the controller switch happens inside that call.
void zvClimbingLadderAvatarController::Jump() {
  if (placementTime->Seconds() < minimumExitInterval || released) return;
  leaveTime->Restart();
  released = true;
  occupied = false;
  targetRagdollVelocity = climbVector * kJumpPush;
  EnterRagdoll();
  Unsubscribe();
}

// The order matters: the rig transition is ended and the IK solved before the mapper syncs, so the
// ragdoll starts from the solved pose. The switch comes last because it is complete when the call
// returns.
void zvClimbingLadderAvatarController::EnterRagdoll() {
  if (rigManager && rigManager->inTransition()) {
    rigManager->ForceEndTransition();
    LogInfo("ENTER RAGDOLL WHILE ANIMATING ");
  }
  SolveIK();
  if (iKController && iKController->hasGrounding()) iKController->grounder()->SetEnabled(false);
  if (mapper) {
    AddActiveRig(mapper->requestRagdoll);
    mapper->Sync(/*immediate=*/true);
  }
  LogInfo("ragdoll Velocity {} {} {}", targetRagdollVelocity.x, targetRagdollVelocity.y, targetRagdollVelocity.z);
  if (controllerManager) controllerManager->SetActiveController(kRagdollController);
}

void zvClimbingLadderAvatarController::ExitLadder() {
  if (released) return;
  leaveTime->Restart();
  released = true;
  occupied = false;
  Unsubscribe();
  // Off at the exit onto its feet; where no floor takes it there, limp rather than stuck on the ladder.
  HandOverTo(kWalkingController);
  // Lowered only after the handover, which needs GetCorePosition to give the exit. Later calls get
  // the base's position again.
  useTopExitLocation = false;
  useBottomExitLocation = false;
}

void zvClimbingLadderAvatarController::UpdateLookAtPositioningTarget() {
  constexpr float kForwardThreshold = 0.5f;
  constexpr float kBehindThreshold = -0.5f;
  constexpr float kAhead = 2;
  constexpr float kAbove = 5;
  constexpr float kAside = 3;
  const Ref<zvLookAtFocus> focus = lookAtFocus();
  if (!focus) return;
  focus->SetLookForwardDot(kForwardThreshold);
  focus->SetLookBehindDot(kBehindThreshold);
  // Without a focus from the physiology, the last poiFocus stays in place.
  if (physiology && physiology->HasFocus()) focus->poiFocus = physiology->GetFocus();
  // Looks 2 ahead and 5 up or down by climbDir. A full stick to the right adds 3 to that side.
  focus->movementFocus = focus->headPosition() + focus->headUp() * kAbove * climbDir + focus->headForward() * kAhead +
                         focus->headRight() * kAside * _input.strafe;
  SetLookAtFocus(zvLookFocusStyle::MOVEMENT, lookAtFocusMovementSettings(), headOnly());
}

}  // namespace game
