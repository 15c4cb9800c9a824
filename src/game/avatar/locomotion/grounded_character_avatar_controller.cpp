/*
 * Steers a walking avatar from a player's camera or a bot's target and turns that into rotations
 * and displacements for the grounded base to apply. Input is gathered into one shared struct, the
 * frame update smooths the move strength and queues a turn, and root motion joins the same queues.
 * A movement step then drains them, run either from the animator callback or from the physics
 * step, depending on the animator's update mode. A second controller, separate from the first,
 * maps a level of detail to animator, IK and body settings.
 */
#include "game/avatar/locomotion/grounded_character_avatar_controller.h"

#include "engine/animation/animator.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/controllers/targeting_system_avatar_controllable.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/core/calculate.h"
#include "game/npc/bots/bot.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_framework.h"
#include "game/props/avatar_prop_manager.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_animator_controller.h"

namespace game {

ZV_DESCRIBE(zvGroundedCharacterAvatarController, "zvIPACS") {
  ZV_FIELDS(forwardAcceleration, turnSensitivity, turnAccelerationTarget, targetingSystem);
}

ZV_DESCRIBE(zvLODableAvatarController, "zvIPACS") {}

namespace {

constexpr float kAimDistance = 200;  ///< Metres ahead of the camera that an avatar aims at without a target.

// Drops the height and restores unit length, so pitching the camera does not weaken the direction:
// (0, -0.8, 0.6) becomes (0, 0, 1).
Vec3 LevelDirection(const Vec3& v) { return Normalized(Vec3(v.x, 0, v.z)); }

}  // namespace

void zvCharacterInput::Reset() {
  move = kZero;
  stickMove = kZero;
  look = kForward;
  camForward = kForward;
  camRight = kRight;
  hasWatchPosition = false;
  watchPosition = kZero;
  jump = false;
  jumpHeld = false;
  attack = false;
  hasDestination = false;
  targetDestination = kZero;
  dot = -1;
  movementSpeedFactor = 0;
  steer = 0;
  currentWalkSpeed = 0;
}

zvCharacterInput& zvGroundedCharacterAvatarController::input() { return _input; }

// Not a plain getter: the smoothing in UpdateForwardMovement approaches zero without quite
// reaching it, so values under 0.001 are snapped to 0 in the field itself.
float zvGroundedCharacterAvatarController::GetRunSpeed() {
  constexpr float kStill = 0.001f;
  if (forward < kStill) forward = 0;
  return forward * forwardMlp;
}

void zvGroundedCharacterAvatarController::Init() {
  if (inited) return;
  physicsDelta = Clock::kStep;
  animateDelta = Clock::Delta();
  Base::Init();
}

void zvGroundedCharacterAvatarController::CollectControllables() {
  Base::CollectControllables();
  // A targeting system that is already assigned wins; the children are searched when the field is
  // empty.
  if (!targetingSystem) targetingSystem = GetInChildren<zvTargetingSystemAvatarControllable>();
  hasTargetingSystem = static_cast<bool>(targetingSystem);
}

void zvGroundedCharacterAvatarController::Reset() {
  Base::Reset();
  input().Reset();
  if (const Ref<Animator> animator = RigAnimator()) animator->speed = 1;
  // Starts turning at the plain rate again; Look then eases the factor toward
  // turnAccelerationTarget.
  turnAcceleration = 1;
}

// More than a test: once the base agrees, it takes over the look direction of the outgoing
// controller, so `from` must be valid by then.
bool zvGroundedCharacterAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  if (!Base::CanChangeFrom(from)) return false;
  input().look = from->GetLookDirection();
  return true;
}

void zvGroundedCharacterAvatarController::AnimatorMove() {
  if (!animationControlsMovement()) return;
  const Ref<Animator> animator = RigAnimator();
  if (!animator) return;
  const RootMotion& motion = animator->LastMotion();
  deltaRotations.Add(motion.rotation);
  deltaPositions.Add(motion.translation);
  // In physics mode the queued motion waits for ProcessPhysics. In the other modes it is applied
  // here, and ProcessPhysics skips its own movement step so that the avatar does not move twice.
  if (animator->updateMode == Animator::UpdateMode::PhysicsStep) return;
  const float frameTime = Clock::Delta();
  ApplyMovement(frameTime);
  if (frameTime > 0 && body()) animatorModeTargetRagdollVelocity = _body->Velocity() / frameTime;
}

void zvGroundedCharacterAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  OnProcessBot(bot);
  if (!bot) return;
  // While the bot is not navigating, the earlier destination and its flag are left as they were.
  if (bot->IsNavigating()) {
    input().targetDestination = bot->destination();
    input().hasDestination = true;
  }
  input().aimPosition = targetingSystem && bot->avatar ? targetingSystem->GetCurrentTargetPosition(bot->avatar)
                                                       : input().targetDestination;
}

void zvGroundedCharacterAvatarController::ReadCamera(const Ref<zvPlayer>& player) {
  const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  // Without a camera, the axes, aim and look of the last successful read stay in force.
  if (!camera) return;
  const Ref<SceneObject> view = camera->Owner();
  if (const auto focus = lookAtFocus()) focus->cameraFocus = view->Position();
  const Ref<zvAvatarCameraManager> cameras = player->avatar ? player->avatar->cameraManager() : nullptr;
  const Ref<zvAvatarCameraController> active = cameras ? cameras->GetActiveCameraController() : nullptr;
  zvCharacterInput& in = input();
  // The axes of the active avatar camera take precedence over those of the camera object, which
  // serve as the fallback.
  in.camForward = LevelDirection(active ? active->camForward() : view->Forward());
  in.camRight = LevelDirection(active ? active->camRight() : view->Right());
  // Without a targeting system or an avatar, the aim is a point straight ahead: a camera at (0, 2,
  // 0) facing (0, 0, 1) aims at (0, 2, 200).
  in.aimPosition = targetingSystem && player->avatar ? targetingSystem->GetCurrentTargetPosition(player->avatar)
                                                     : view->Position() + view->Forward() * kAimDistance;
  const Vec2 look = player->Actions->Look.Value();
  // The stick is read relative to the camera: (0, 1) looks along its forward axis, (1, 0) along
  // its right.
  in.look = Normalized(in.camForward * look.y + in.camRight * look.x);
}

void zvGroundedCharacterAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  OnProcessInput(player);
  if (!player) return;
  ReadCamera(player);
  const Ref<zvPlayerMenuManager> menu = player->avatar ? player->avatar->menuManager() : nullptr;
  // An open menu blocks new attacks, but the camera has already been read, so the axes stay
  // current.
  if (menu && menu->menuActive()) return;
  // The press is latched: a later frame without a press does not erase it, and it stays set until
  // something clears it, as Reset does.
  input().attack = input().attack || player->Actions->Attack.WasPressed();
}

// Order matters: the move strength is smoothed first so that UpdateAnimator sees this frame's
// value, and OnProcessUpdate runs last, after the pose work. The turn queued by Look takes effect
// at the next movement step.
void zvGroundedCharacterAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  animateDelta = Clock::Delta();
  UpdateForwardMovement();
  Look();
  UpdateAnimator();
  if (iKController) iKController->OnUpdate();
  UpdateAnimatorPosition();
  OnProcessUpdate(avatar);
}

void zvGroundedCharacterAvatarController::ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {
  physicsDelta = Clock::kStep;
  UpdatePhysicsAnimator();
  const Ref<Animator> animator = RigAnimator();
  const bool animatorInStep = animator && animator->updateMode == Animator::UpdateMode::PhysicsStep;
  // Counterpart of the check in AnimatorMove: movement runs here when animation does not drive it,
  // or when the animator itself runs in the physics step. A pending controller change suspends it,
  // while the ragdoll velocity below is still updated.
  if (controllerChangeRequests.IsEmpty() && (!animationControlsMovement() || animatorInStep)) {
    ApplyMovement(physicsDelta);
  }
  ApplyRagdollTargetVelocity(physicsDelta);
}

void zvGroundedCharacterAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  animateDelta = Clock::Delta();
  if (!animatorPosition) animatorPosition = Owner();
  // Names a more distant base directly, so any version in zvGroundedAvatarController is bypassed;
  // the submersion check and the IK are therefore called here.
  zvAnimatedAvatarController::ProcessLateUpdate(avatar);
  CheckSubmerged();
  ProcessIK();
}

bool zvGroundedCharacterAvatarController::headOnly() {
  return (iKController && iKController->surfaceDetected()) || (propManager && propManager->RequireIK());
}

void zvGroundedCharacterAvatarController::UpdatePropFramework() {
  // The inputs must be written before the base call, which updates the framework. Without a watch
  // position, the previous target position remains.
  if (propFramework) {
    propFramework->input.movementFactor = Length(input().stickMove);
    if (input().hasWatchPosition) propFramework->input.targetPosition = input().watchPosition;
  }
  Base::UpdatePropFramework();
}

// Closes a share of the gap each frame. At rate 4 and 0.02 s the share is 0.08, so from 0 toward 1
// it goes to 0.08, then 0.1536. The clamp stops a frame longer than 0.25 s from overshooting.
void zvGroundedCharacterAvatarController::UpdateForwardMovement() {
  forward += (Length(input().move) - forward) * Clamp01(forwardAcceleration * Clock::Delta());
}

// Queues a turn toward the movement, or, when standing, toward where the animated figure faces.
// The share of the heading error closed per frame is the frame time times turnAcceleration, so 90
// degrees at factor 1 and 0.02 s gives 1.8 degrees.
void zvGroundedCharacterAvatarController::Look() {
  constexpr float kEaseRate = 5;
  constexpr float kLookAhead = 100;
  constexpr float kHalfTurn = 180;
  // The excess over 1 keeps the standing turn from stalling at a half turn. At 0.02 s, an angle of
  // 90 gives 90 * 0.51 * 0.02 = 0.918 degrees and one of 180 gives 0.036. The factor stays
  // positive while the angle, already scaled by turnAcceleration, is below 181.8.
  constexpr float kStandingTurnFloor = 1.01f;
  const float frameTime = Clock::Delta();
  turnAcceleration += (turnAccelerationTarget - turnAcceleration) * Clamp01(kEaseRate * frameTime);
  const bool moving = LengthSquared(input().move) > 0;
  Vec3 direction = input().move;
  if (!moving) {
    const Ref<SceneObject> facing = animatorPosition ? animatorPosition : Owner();
    // Aiming at a point far ahead of the figure, measured from the body, makes a small offset
    // between the two hardly affect the heading.
    direction =
        facing->Position() + facing->Forward() * kLookAhead - (body() ? _body->Position() : Owner()->Position());
  }
  direction = Normalized(direction);
  if (LengthSquared(direction) == 0) return;
  const float angle = HeadingTo(direction) * turnAcceleration;
  // Standing, large heading errors close more slowly.
  const float degrees =
      moving ? angle * frameTime : angle * (kStandingTurnFloor - std::abs(angle) / kHalfTurn) * frameTime;
  deltaRotations.Add(AngleAxis(degrees, kUp));
}

void zvGroundedCharacterAvatarController::ApplyDeltaRotations(Quat& rotation) {
  // Multiplying on the right makes each turn relative to the rotation so far, in the order queued.
  // The queue must be emptied afterwards or the next step would repeat the turns.
  for (const Quat& turn : deltaRotations) rotation = rotation * turn;
  deltaRotations.Clear();
}

void zvGroundedCharacterAvatarController::ApplyDeltaPositions(Vec3& displacement, float deltaTime) {
  Base::ApplyDeltaPositions(displacement, deltaTime);
  // Queued root motion is added as it stands, without scaling by deltaTime, on top of what the
  // base contributes.
  for (const Vec3& step : deltaPositions) displacement += step;
  deltaPositions.Clear();
}

void zvGroundedCharacterAvatarController::HandleFriction() {
  const auto capsule = capsuleCollider();
  if (!capsule) return;
  // High friction keeps an idle avatar near the ground from sliding; with any move input, or too
  // far above the ground, the capsule gets the frictionless material.
  const bool holding = LengthSquared(input().move) == 0 && grounding.distance < airborneThreshold;
  capsule->material = holding ? highFrictionMaterial : zeroFrictionMaterial;
}

void zvGroundedCharacterAvatarController::HandleSlope(float /*deltaTime*/) {
  // Walking into a steep slope knocks the character over; standing on one does not.
  constexpr float kWalkingIntoIt = 0.15f;
  // The speed is smoothed and damped: a forward of 0.2 with forwardMlp 0.5 gives 0.1 and stays up,
  // while with forwardMlp 1 it falls.
  if (GetRunSpeed() > kWalkingIntoIt) RequestRagdoll("slope");
}

void zvGroundedCharacterAvatarController::ProcessBodyCollision(const zvAvatarCollisionData& collision) {
  constexpr float kGroundBodyReach = 0.3f;
  constexpr float kOtherBodyReach = 0.15f;
  if (onGround) {
    // Contacts close to the ground point count as standing, not as being hit. One 0.2 away is
    // ignored if it comes from the body underfoot, but passed on for another body. The null test
    // keeps a contact without a body from matching ground without one.
    const float reach = collision.body && collision.body == grounding.rigidbody ? kGroundBodyReach : kOtherBodyReach;
    if (Distance(collision.contactPoint.point, grounding.point) < reach) return;
  }
  // A moving floor that carries the frog meets it from below as it catches up, also in a step where the cast lost it
  // and the feet have sunk into it; its roof, if it has one, still knocks.
  constexpr float kSunkFeet = 1;  // Metres above the feet.
  // Applies whether or not onGround is set. With the feet at height 2, a floor contact at 2.8 is
  // ignored and one at 3.4 goes to the base.
  if (collision.body && collision.body == _floor &&
      collision.contactPoint.point.y < GetFeetLocation()->Position().y + kSunkFeet) {
    return;
  }
  Base::ProcessBodyCollision(collision);
}

void zvLODableAvatarController::UpdateLODStatus(int level) {
  struct Detail {
    bool active;
    Animator::Culling culling;
    bool enabled;
  };
  // Indexed by level, 0 to 3, so the row order is the meaning.
  static constexpr Detail kDetails[] = {
      {true, Animator::Culling::AlwaysAnimate, true},
      {true, Animator::Culling::SkipPose, true},
      {true, Animator::Culling::Pause, false},
      {false, Animator::Culling::Pause, false},
  };
  const Ref<Animator> animator = RigAnimator();
  if (animator) animator->updateMode = Animator::UpdateMode::Frame;
  LODStatus = level;
  allowIK = level < 1;
  // The body turns kinematic from level 2 on. This and the IK flag are settled before the range
  // check below, so they follow a level outside the table too.
  if (body()) _body->SetKinematic(LODStatus > 1);
  if (!animator || level < 0 || level >= static_cast<int>(std::size(kDetails))) return;
  // Must be read before SetEnabled below, or an animator being switched on would look as if it had
  // been running and get no cycle offset.
  const bool wasEnabled = animator->IsEnabled();
  const Detail& detail = kDetails[level];
  animator->Owner()->SetActive(detail.active);
  animator->culling = detail.culling;
  animator->SetEnabled(detail.enabled);
  constexpr int kFarthestPosed = 2;
  if (level <= kFarthestPosed && !wasEnabled && useCycleOffset) animator->SetFloat("cycleoffset", RandomValue());
}

void zvLODableAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool /*useTransition*/) {
  // The caller's transition flag is ignored: the first call passes false to the base and later
  // calls pass true.
  Base::SetRigManager(manager, !std::exchange(isFirst, false));
  LODStatus = rigManager ? rigManager->GetLODStatus() : 0;
  UpdateLODStatus(LODStatus);
}

void zvLODableAvatarController::SetUpAnimator() {
  Base::SetUpAnimator();
  // The stored level is applied again, so the animator just set up gets the settings for the
  // current distance.
  UpdateLODStatus(LODStatus);
}

void zvLODableAvatarController::UpdateLookAtPositioningTarget() {
  if (allowIK) Base::UpdateLookAtPositioningTarget();
}

void zvLODableAvatarController::ProcessIK() {
  if (allowIK) Base::ProcessIK();
}

}  // namespace game
