/*
 * Places two points in the late step according to what the frog is doing: the focus that the
 * camera orbits and the point that attention goes to. The focus picks a goal by movement state and
 * blends toward it, unless an override pins it. The attention point tries the cases bound to a
 * state first, then a follow target, and otherwise goes far along the camera's view. A separate
 * trigger waits before it raises an animator flag, and Reset can cancel that wait.
 */
#include "game/frog/camera/camera_focus_target.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/ragdoll/ragdoll_controller.h"

namespace game {

ZV_DESCRIBE(zvCameraFocusTarget, "zvCamera") {
  ZV_FIELDS(frogData, headHeight, smooth, ragdoll, character, lastTarget, changeTime, changeInterval, lookAtHead,
            headTarget, avatarTarget, targetOculusTransform, deactivateCameras, _hasOverride, overrideTransform);
  ZV_OPERATIONS(StartFrog, UpdatePosition, SetOverride, RemoveOverride);
}

ZV_DESCRIBE(zvAvatarFocusTarget, "zvCamera") {
  ZV_FIELDS(frogPlayer, followTargetTransform, hasFollowTarget, releaseFocusDistance, overrideFocus, overrideTransform,
            oldFocus, hasReturnPoint, checkDistance);
  ZV_OPERATIONS(StartOverride, SetOldFocus);
}

ZV_DESCRIBE(zvActivateAnimatedCamera, "zvCamera") {
  ZV_FIELDS(animator, delay, isWaiting);
  ZV_OPERATIONS(GetReady, Reset);
}

namespace {

constexpr float kOverrideHeight = 0.6f;   // Metres above the override.
constexpr float kWalkingInterval = 1;     // Seconds.
constexpr float kRagdollInterval = 0.5f;  // Seconds.
constexpr int kBodyMode = 2;
constexpr int kFixedMode = 1;
constexpr int kHeadMode = 0;
constexpr float kReleaseFocusDistance = 5;  // Metres.
constexpr float kAheadAngle = 80;           // Degrees off the body's forward.
constexpr std::string_view kReady = "ready";

}  // namespace

// The camera focus.

void zvCameraFocusTarget::StartFrog() {
  if (!frogData) frogData = zvFrogData::ScanUpwardForFrogData(Owner());
  if (!ragdoll && frogData) {
    ragdoll = frogData->ragdollController();
    character = frogData->character();
  }
  // Dated back by one interval, so the glide counts as finished: at 20 seconds with an interval of
  // 1 this is 19, and the fraction is already 1. A change of mode in the first update still starts
  // a new glide.
  changeTime = Clock::Now() - changeInterval;
  const Vec3 body = character ? character->Owner()->Position() : Owner()->Position();
  Owner()->SetPosition(body + Vec3(0, headHeight, 0));
  lastTarget = Owner()->Position();
  headTarget = ragdoll && ragdoll->headLimb ? ragdoll->headLimb->Owner()->Position() : lastTarget;
  avatarTarget = body + Vec3(0, headHeight, 0);
}

void zvCameraFocusTarget::LateFrame() {
  // With the flag set but no transform, the focus goes on following the frog.
  if (_hasOverride && overrideTransform) return PlaceAtOverride();
  UpdatePosition();
}

void zvCameraFocusTarget::SetOverride(const Ref<SceneObject>& transform) {
  _hasOverride = true;
  overrideTransform = transform;
  // Placed at once, so whatever reads the focus before the next late step already gets the new
  // position.
  if (transform) PlaceAtOverride();
}

void zvCameraFocusTarget::PlaceAtOverride() {
  Owner()->SetPosition(overrideTransform->Position() + Vec3(0, kOverrideHeight, 0));
  Owner()->SetRotation(overrideTransform->Rotation());
}

void zvCameraFocusTarget::UpdatePosition() {
  // The head limb is required even for the walking goal, so without it the focus stays where it
  // is.
  if (!ragdoll || !ragdoll->headLimb || !frogData) return;
  const Vec3 head = ragdoll->headLimb->Owner()->Position();
  const auto bodyObject = character ? character->Owner() : frogData->Owner();
  const int previous = lookAtHead;
  Vec3 goal = head;
  switch (frogData->GetMovementState()) {
    case zvFrogMovementState::WALKING:
      changeInterval = kWalkingInterval;
      goal = bodyObject->Position() + Vec3(0, headHeight, 0);
      lookAtHead = kBodyMode;
      break;
    // The goal stays the head, and the glide keeps the interval of the mode before.
    case zvFrogMovementState::FIXED: lookAtHead = kFixedMode; break;
    default:
      changeInterval = kRagdollInterval;
      lookAtHead = kHeadMode;
      break;
  }
  const float now = Clock::Now();
  // Restarts the glide. The fraction is 0 in this step, so the focus does not jump when the goal
  // changes, provided the interval is positive.
  if (lookAtHead != previous) changeTime = now;
  // The fraction grows through the glide, so the focus sits on its goal once the interval has passed.
  const float t = changeInterval > 0 ? Clamp((now - changeTime) / changeInterval, 0.0f, 1.0f) : 1.0f;
  // Blends from the present position, not from where the glide began, so the gap closes faster
  // than linearly: fractions of 0.25 and then 0.5 leave 0.75 and then 0.375 of it.
  Owner()->SetPosition(Lerp(Owner()->Position(), goal, t));
  Owner()->SetRotation(bodyObject->Rotation());
}

// The attention point.

void zvAvatarFocusTarget::Started() {
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
}

void zvAvatarFocusTarget::StartOverride(const Ref<SceneObject>& transform) {
  hasReturnPoint = false;
  overrideTransform = transform;
  overrideFocus = true;
}

void zvAvatarFocusTarget::SetOldFocus() {
  if (hasReturnPoint) overrideTransform = oldFocus;
}

void zvAvatarFocusTarget::LateFrame() {
  if (!frogPlayer) return;
  // Keeps the flag and the reference in step, so the code below can test the flag alone before it
  // uses the target.
  if (!followTargetTransform) hasFollowTarget = false;

  const auto camera = frogPlayer->followCamera();
  // Without a camera this is the point's own position, so looking far leaves it where it is.
  const Vec3 far =
      camera ? camera->Owner()->Position() + checkDistance * camera->Owner()->Forward() : Owner()->Position();
  const auto lookFar = [&] { Owner()->SetPosition(far); };
  const auto interaction = frogPlayer->characterInteraction();
  // The cases that return here skip both detection and release, so a follow target is kept through
  // them and taken up again afterwards.
  switch (frogPlayer->GetMovementState()) {
    case zvFrogMovementState::RAGDOLL:
    case zvFrogMovementState::DONEFOR: return lookFar();
    case zvFrogMovementState::WALKING:
      if (frogPlayer->IsHoldingSomething()) return lookFar();
      break;
    case zvFrogMovementState::FIXED: {
      const auto placement = frogPlayer->GetPlayerPlacement();
      // Both the switch and the object are needed; otherwise a fixed frog goes on to the follow
      // target like a walking one.
      if (placement && placement->useOverrideFocus && placement->overrideFocus) {
        return Owner()->SetPosition(placement->overrideFocus->Position());
      }
      break;
    }
  }

  releaseFocusDistance = kReleaseFocusDistance;
  const bool detected = interaction && interaction->objectDetected && interaction->pickUpObject;
  // Runs before the distance test, so a newly chosen object that is more than 5 metres from the
  // body is dropped again in the same step.
  if (detected) ChooseFollowTarget(interaction->pickUpObject->Owner());
  if (!hasFollowTarget) return lookFar();

  const auto body = frogPlayer->GetFTransform();
  if (Distance(followTargetTransform->Position(), body->Position()) > releaseFocusDistance) {
    followTargetTransform = nullptr;
    hasFollowTarget = false;
    return lookFar();
  }
  Owner()->SetPosition(followTargetTransform->Position());
}

void zvAvatarFocusTarget::ChooseFollowTarget(const Ref<SceneObject>& detected) {
  // The first object is taken without comparison, as there is no old target to measure it against.
  if (!hasFollowTarget) {
    followTargetTransform = detected;
    hasFollowTarget = true;
    return;
  }
  const auto ragdoll = frogPlayer->ragdollController();
  const auto body = frogPlayer->GetFTransform();
  // The angle is measured from the head where there is one, but the distances from the tracking
  // position.
  const Vec3 head = ragdoll && ragdoll->headLimb ? ragdoll->headLimb->Owner()->Position() : body->Position();
  const bool ahead = Angle(followTargetTransform->Position() - head, body->Forward()) < kAheadAngle;
  const Vec3 tracking = frogPlayer->GetTrackingPosition();
  const bool nearer = Distance(detected->Position(), tracking) < Distance(followTargetTransform->Position(), tracking);
  if (ahead || nearer) followTargetTransform = detected;
}

// The animated camera trigger.

Ref<Animator> zvActivateAnimatedCamera::FindAnimator() {
  if (!animator) animator = Get<Animator>();
  return animator;
}

void zvActivateAnimatedCamera::GetReady() {
  isWaiting = true;
  Start(WaitAndGetReady());
}

Routine zvActivateAnimatedCamera::WaitAndGetReady() {
  co_await Seconds(delay);
  // Reset cancels by clearing the flag, since the routine itself runs on to the end of its delay.
  if (!isWaiting) co_return;
  if (const auto rig = FindAnimator()) rig->SetBool(kReady, true);
  isWaiting = false;
}

void zvActivateAnimatedCamera::Reset() {
  isWaiting = false;
  if (const auto rig = FindAnimator()) rig->SetBool(kReady, false);
}

}  // namespace game
