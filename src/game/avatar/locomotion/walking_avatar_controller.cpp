/*
 * Moves a character on foot and decides when it goes limp. Look queues turns, while displacements
 * wait in one queue for the ground and another for the air; HandleJumping turns the queued
 * displacement into a launch velocity, so it has to run before ApplyDeltaPositions empties the air
 * queue. Jumps, overlong sprints, time in the air and hard collisions all end in the ragdoll. Aim
 * and gaze travel through _walkInput: UpdateLookAtPositioningTarget writes the watch position,
 * UpdatePropFramework passes it to held props, and ProcessPostIKUpdate refreshes the aim for a
 * strafing player.
 */
#include "game/avatar/locomotion/walking_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/biped_ik.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/controllers/targeting_system_avatar_controllable.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/core/calculate.h"
#include "game/core/objects/object.h"
#include "game/mechanics/physics/casting.h"
#include "game/props/avatar_prop_framework.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_animator_controller.h"

namespace game {

ZV_DESCRIBE(zvJumpSettings, "zvIPACS") { ZV_FIELDS(repeatDelayTime, jumpLongevity, jumpHeight); }

ZV_DESCRIBE(zvWalkingAvatarController, "zvIPACS") {
  ZV_FIELDS(jumpSettings, maxAirSpeed, minAirSpeed, jumpPower, physicalMovementScale, strafeController,
            walkingController, ragdollAnimatorController, standUpController, turnSpeed, forcejumpStraightToRagdoll,
            creatureRagdollVelocity, vehicleRagdollVelocity);
}

namespace {

constexpr float kSettlingSeconds = 1;    ///< After an activation, bumps count for less.
constexpr float kSettlingVehicle = 800;  ///< A vehicle's squared speed that counts even then.
constexpr float kQueuedShare = 0.1f;     ///< Of the queued displacement, in a launch.

}  // namespace

void zvWalkInput::Reset() {
  zvCharacterInput::Reset();
  strafe = false;
  sprint = false;
  slow = false;
  targetAnimatorSpeed = 1;
  strafeSpeed = 1;
  moveDirection = kForward;
  headTurn = 0;
}

// Restarting the watch also means that a jump is refused for the first repeatDelayTime after a
// reset, even if none came before.
void zvJumpSettings::Reset() {
  jumping = false;
  zvStopWatch::StartWatch(jumpTime);
}

// The delay runs from the start of the last jump, not its end. With the defaults, a full arc of
// 0.3 s outlasts the 0.25 s delay, so the jumping flag decides; the delay matters when a landing
// cuts the arc short.
bool zvJumpSettings::ReadyToJump() const { return jumpTime && jumpTime->Seconds() > repeatDelayTime && !jumping; }

void zvJumpSettings::CreateJump(const Vec3& vector, const Vec3& start) {
  jumpVector = vector;
  startPosition = start;
  zvStopWatch::StartWatch(jumpTime);
  jumping = true;
}

// Not capped at 1, and 0 when no watch has been started. With the default arc of 0.3 s, 0.15 s
// gives 0.5. jumpLongevity is the divisor, so it must stay above zero.
float zvJumpSettings::JumpPassed() const { return jumpTime ? jumpTime->Seconds() / jumpLongevity : 0; }

Vec3 zvJumpSettings::GetJumpTargetPos() {
  const float passed = JumpPassed();
  if (passed >= 1) jumping = false;
  // Half a sine wave along jumpVector: at 0.5 the sine is 1 and the point is the full jumpHeight
  // away, at 1 it is back at the start.
  return startPosition + jumpVector * std::sin(passed * kPi) * jumpHeight;
}

bool zvJumpSettings::CancelJump(const Vec3& groundPosition) const {
  constexpr float kLeastPassed = 0.1f;
  // With the default arc the first tenth is 0.03 s. Without that wait, ground slightly higher than
  // the start could cancel a jump at takeoff.
  return JumpPassed() > kLeastPassed && groundPosition.y > startPosition.y;
}

float zvWalkingAvatarController::movementFactor() {
  constexpr float kWalkingShare = 0.7f;
  // A full push gives 0.7 walking and 1 sprinting; half a push while walking gives 0.35.
  return Length(input().move) * (isSprinting ? 1 : kWalkingShare);
}

bool zvWalkingAvatarController::headOnly() { return _walkInput.strafe || Base::headOnly(); }

bool zvWalkingAvatarController::useMovementFocus() {
  constexpr float kMoving = 0.02f;
  return _walkInput.movementSpeedFactor > kMoving;
}

void zvWalkingAvatarController::Init() {
  if (inited) return;
  Base::Init();
  jumpSettings.Reset();
}

void zvWalkingAvatarController::Reset() {
  Base::Reset();
  jumpSettings.Reset();
  if (!animatorController) return;
  animatorController->Owner()->SetActive(true);
  if (const Ref<Animator> animator = RigAnimator()) {
    // Root motion carries the avatar on the ground, so the animator has to keep running even when
    // the avatar isn't seen.
    animator->culling = Animator::Culling::AlwaysAnimate;
    animator->updateMode = Animator::UpdateMode::Frame;
    animator->SetEnabled(true);
  }
  // The input's own Reset knows only the fixed kForward; the rig's present facing replaces it, so
  // the avatar doesn't start out with a direction unrelated to its pose.
  _walkInput.moveDirection = animatorController->Owner()->Forward();
}

void zvWalkingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  isSprinting = false;
  // The watch runs whether or not the avatar sprints, and HandleJumping reads it as sprint time.
  // Code that sets isSprinting must therefore restart it through sprintTime(), or the time since
  // activation counts as sprinting.
  _sprintTime->Restart();
  Base::ActivateControls(avatar);
}

void zvWalkingAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool /*useTransition*/) {
  // The caller's choice is ignored: a walking avatar asks for the transition every time.
  Base::SetRigManager(manager, /*useTransition=*/true);
}

void zvWalkingAvatarController::ProcessEntity(const Ref<zvAvatarEntity>& entity) {
  if (entity) entity->UpdateLocation(GetCorePosition(), GetLookDirection());
  OnProcessEntity(entity);
}

void zvWalkingAvatarController::ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessPostIKUpdate(avatar);
  SyncRagdollLimbs();
  // The view has turned since this frame's input took the aim, and the targeting system has just taken it again.
  // Held props steer to that one, which is where the crosshair is drawn; the older one would leave them a frame late.
  if (_walkInput.strafe && propFramework && targetingSystem && avatar && avatar->isControlledByPlayer) {
    _walkInput.aimPosition = targetingSystem->targetPosition();
    propFramework->input.targetPosition = _walkInput.aimPosition;
  }
}

void zvWalkingAvatarController::UpdatePropFramework() {
  if (!propFramework) return;
  zvPropFrameworkInput& framework = propFramework->input;
  framework.movementFactor = _walkInput.movementSpeedFactor;
  framework.useAim = _walkInput.strafe;
  // The order matters: while strafing, the aim overwrites the watch position. With neither, the
  // props keep their last target. UpdateStatus comes last so that it sees the finished input.
  if (_walkInput.hasWatchPosition) framework.targetPosition = _walkInput.watchPosition;
  if (_walkInput.strafe) framework.targetPosition = _walkInput.aimPosition;
  propFramework->UpdateStatus();
}

// Picks what the head follows: the aim while strafing, a point on the floor ahead while moving,
// otherwise the animated controller's choice. The watch position is taken at the end, so it
// reflects the focus chosen in this call.
void zvWalkingAvatarController::UpdateLookAtPositioningTarget() {
  constexpr float kLeastMove = 0.05f;
  constexpr float kSteerDegrees = 90;
  constexpr float kHeadEase = 0.1f;
  constexpr float kFloorReach = 3;
  const Ref<zvLookAtFocus> focus = lookAtFocus();
  if (focus) focus->aimFocus = _walkInput.aimPosition;
  if (_walkInput.strafe) {
    SetLookAtFocus(zvLookFocusStyle::AIM, lookAtFocusAIMSettings(), true);
  } else if (useMovementFocus()) {
    const Ref<SceneObject> rig = animatorController ? animatorController->Owner() : Owner();
    float targetYaw = _walkInput.steer * kSteerDegrees;
    if (headLookAtMovement()) {
      targetYaw = Length(_walkInput.move) > kLeastMove
                      ? zvCalculate::GetAngleFromDirection(rig, Normalized(_walkInput.move))
                      : 0;
    }
    // The remainder takes the short way round. From -170 toward 170 the plain difference is 340,
    // which becomes -20; a tenth of that moves the head to -172 instead of swinging it through the
    // front.
    const float difference = std::remainder(targetYaw - _walkInput.headTurn, 360.f);
    _walkInput.headTurn += difference * kHeadEase;
    const Vec3 ahead = AngleAxis(_walkInput.headTurn, Owner()->Up()) * Normalized(rig->Forward());
    const Vec3 scan = rig->Position() + ahead * scanLook.scanDistance;
    // The cast starts one scan height above the point and runs three down, so it finds floor up to
    // two heights below. With no floor the scan point itself serves, which keeps the gaze ahead at
    // a ledge.
    const auto floor =
        zvCasting::GetFloorAtPosition(scan + rig->Up() * scanLook.height, -rig->Up(), scanLook.height * kFloorReach);
    if (focus) focus->movementFocus = (floor ? floor->point : scan) + rig->Up() * scanLook.groundOffset;
    SetLookAtFocus(zvLookFocusStyle::MOVEMENT, lookAtFocusMovementSettings(), false);
  } else {
    zvAnimatedAvatarController::UpdateLookAtPositioningTarget();
  }
  _walkInput.watchPosition = _walkInput.strafe ? _walkInput.aimPosition : (focus ? focus->position() : Vec3(0));
}

void zvWalkingAvatarController::UpdateIKTargets() { UpdatePropIKTargets(); }

void zvWalkingAvatarController::ProcessIK() {
  if (animatorState == zvWalkingAnimatorState::STANDING) {
    // Returning alone would leave an enabled IK component running, so standing switches it off.
    if (iKController && iKController->hasIK()) iKController->ik()->SetEnabled(false);
    return;
  }
  Base::ProcessIK();
}

void zvWalkingAvatarController::Look() {
  constexpr float kEaseRate = 5;
  const float frameTime = Clock::Delta();
  // Closes part of the gap each frame, about a twelfth at 60 frames a second. The clamp stops it
  // overshooting the target when a frame takes longer than 0.2 s.
  turnAcceleration += (turnAccelerationTarget - turnAcceleration) * Clamp01(kEaseRate * frameTime);
  const Vec3 direction = Normalized(_walkInput.strafe ? _walkInput.camForward : _walkInput.move);
  if (LengthSquared(direction) == 0) return;
  const float angle = HeadingTo(direction);
  // The turn is a share of the remaining angle, so it slows as the avatar comes round. It is only
  // queued here, in deltaRotations.
  deltaRotations.Add(AngleAxis(angle * turnAcceleration * frameTime * advancedSettings.movingTurnSpeed, kUp));
}

Vec3 zvWalkingAvatarController::QueuedDisplacement() const {
  Vec3 sum{0};
  for (const Vec3& step : onGround ? deltaPositions : nonAnimatedDeltaPositions) sum += step;
  return sum;
}

void zvWalkingAvatarController::ApplyForces(float deltaTime) {
  Base::ApplyForces(deltaTime);
  if (body()) animatorVelocityY = _body->Velocity().y;
}

void zvWalkingAvatarController::ApplyDeltaPositions(Vec3& displacement, float deltaTime) {
  // Read before the base call, so the whole step goes by one answer even if onGround changes
  // during that call.
  const bool animated = animationControlsMovement();
  Base::ApplyDeltaPositions(displacement, deltaTime);
  if (!animated) {
    for (const Vec3& step : nonAnimatedDeltaPositions) displacement += step;
  }
  // Cleared on the ground as well; otherwise steps queued there would pile up and be applied all
  // at once on leaving it.
  nonAnimatedDeltaPositions.Clear();
  if (jumpSettings.jumping) {
    stickyForce = 0;
    // Only for its end: the arc itself is left to the body.
    jumpSettings.GetJumpTargetPos();
  }
}

void zvWalkingAvatarController::ApplyGroundedDeltaPosition(Vec3& displacement, float deltaTime) {
  applyAirGroundedVelocity = !jumpSettings.jumping;
  Base::ApplyGroundedDeltaPosition(displacement, deltaTime);
}

void zvWalkingAvatarController::HandleJumping(float deltaTime) {
  constexpr float kStrongMove = 0.6f;
  if (deltaTime <= 0) return;
  // Comes before the jump, so a sprint past its limit wins over a jump pressed in the same step. A
  // sprintFartDelay of 0 or less turns this off. With the default jumpPower, 0.1 m queued over
  // 0.02 s gives 0.1 * 0.1 / 0.02 * 10 = 5 metres a second.
  if (isSprinting && sprintFartDelay() > 0 && _sprintTime->Seconds() > sprintFartDelay()) {
    targetRagdollVelocity = QueuedDisplacement() * kQueuedShare / deltaTime * jumpPower;
    if (physiology) physiology->MakeFart();
    EnterRagdoll(useImmediateRagdoll(), "Sprint Fart");
    return;
  }
  if (onGround && _walkInput.jump) {
    // Used up before the checks below, so a refused press is dropped and doesn't fire later.
    _walkInput.jump = false;
    if (animatorState == zvWalkingAnimatorState::WALKING) {
      const Ref<Animator> animator = RigAnimator();
      const AnimatorState state = animator ? animator->CurrentState(0) : AnimatorState{};
      if (!state.Is("Grounded") && !state.Is("Run")) return;
    }
    if (!jumpSettings.ReadyToJump()) return;
    jumpSettings.CreateJump(kUp, body() ? _body->Position() : Owner()->Position());
    constexpr float kSnapTurn = 100;
    // Makes the next Look turn the avatar sharply toward its movement; Look then eases the value
    // back to its target.
    turnAcceleration = kSnapTurn;
    if (Length(_walkInput.move) > kStrongMove || forcejumpStraightToRagdoll) JumpStraightToRagdoll(deltaTime);
  } else if (_walkInput.jump) {
    LogDebug("Attempt to jump but not ONGRound ?");
  }
}

// Needs a jump already begun by CreateJump, whose vector gives the lift. With the default power,
// 0.08 m forward queued over 0.02 s adds 0.4 to an upward 1, giving 10 up and 4 forward. After
// more than 4 s of sprinting that becomes 17 up and 6 forward.
void zvWalkingAvatarController::JumpStraightToRagdoll(float deltaTime) {
  constexpr float kLongSprintSeconds = 4;
  constexpr float kSprintLevelBoost = 1.5f;
  constexpr float kSprintRiseBoost = 1.7f;
  if (!jumpSettings.jumping || deltaTime <= 0) return;
  Vec3 launch = (QueuedDisplacement() * kQueuedShare / deltaTime + jumpSettings.jumpVector) * jumpPower;
  if (isSprinting && _sprintTime->Seconds() > kLongSprintSeconds) {
    launch *= Vec3(kSprintLevelBoost, kSprintRiseBoost, kSprintLevelBoost);
    if (physiology) physiology->MakeFart();
  }
  // Stored before EnterRagdoll, so the launch velocity is already there when the ragdoll takes
  // over.
  targetRagdollVelocity = launch;
  EnterRagdoll(useImmediateRagdoll(), fmt::format("jump straight to ragdoll animationControlsMovement:{}",
                                                  animationControlsMovement() ? "True" : "False"));
}

void zvWalkingAvatarController::HandleAirMovement(float /*deltaTime*/) {
  constexpr float kAirSpeedLoss = 0.25f;  // A second in the air.
  constexpr float kMostAirSeconds = 0.1f;
  if (onGround) {
    airSpeed = maxAirSpeed;
    return;
  }
  airSpeed = std::max(maxAirSpeed - kAirSpeedLoss * _airTime->Seconds(), minAirSpeed);
  // A gap in the ground shorter than a tenth of a second is forgiven, which lets the avatar cross
  // small edges. A jump holds the fall off until its arc has ended.
  if (_airTime->Seconds() > kMostAirSeconds && !jumpSettings.jumping) {
    RequestRagdoll(fmt::format("no ground and not jumping {}", targetRagdollVelocity));
  }
}

void zvWalkingAvatarController::HandleSlope(float deltaTime) {
  constexpr float kSettledSeconds = 0.5f;
  if (_standTime->Seconds() > kSettledSeconds) Base::HandleSlope(deltaTime);
}

void zvWalkingAvatarController::SetGrounded() {
  onGround = true;
  // Landing above the starting height ends the jump at once. On level or lower ground the flag
  // stays up until the arc has run its time, even though onGround is already true.
  if (jumpSettings.jumping && jumpSettings.CancelJump(grounding.point)) jumpSettings.EndJump();
}

void zvWalkingAvatarController::CheckLanding() {
  animatorRunSpeed = 0;
  Base::CheckLanding();
}

void zvWalkingAvatarController::ProcessCreatureCollision(const zvAvatarCollisionData& collision) {
  const Ref<zvObject> other = collision.obj;
  const zvCreatureType own = rigManager ? rigManager->creatureType : zvCreatureType::FROG;
  // A pig isn't knocked over by frogs or snowmen unless a player controls them. Without a rig
  // manager the avatar counts as a frog, so this exemption doesn't apply.
  if (own == zvCreatureType::PIG && other && (other->isFrog() || other->isSnowman()) && !other->isPlayer()) return;
  if (_standTime->Seconds() <= kSettlingSeconds) return;
  // This is the squared speed, hence the squared limit: with the default 10, (6, 0, 9) gives 117
  // against 100 and counts. The message logs the squared value too.
  const float speed = LengthSquared(collision.relativeVelocity);
  if (speed > creatureRagdollVelocity * creatureRagdollVelocity) {
    RequestRagdoll(fmt::format("CREATURE vs ME! {} stand time ::{}", speed, _standTime->Seconds()));
  }
}

void zvWalkingAvatarController::ProcessVehicleCollision(const zvAvatarCollisionData& collision) {
  const float speed = LengthSquared(collision.relativeVelocity);
  // During the first second only a hit above about 28 metres a second, the root of 800, gets
  // through. After that the default limit is 7, or 49 squared.
  if (_standTime->Seconds() <= kSettlingSeconds && speed <= kSettlingVehicle) return;
  if (speed > vehicleRagdollVelocity * vehicleRagdollVelocity) {
    RequestRagdoll(fmt::format("Vehicle vs ME! {} stand time ::{}", speed, _standTime->Seconds()));
  }
}

void zvWalkingAvatarController::ProcessBodyCollision(const zvAvatarCollisionData& collision) {
  constexpr float kHardBump = 600;
  // The squared 600 is about 24.5 metres a second. Softer bumps are dropped only during the first
  // second; later ones all go to the base handler.
  if (LengthSquared(collision.relativeVelocity) > kHardBump || _standTime->Seconds() > kSettlingSeconds) {
    Base::ProcessBodyCollision(collision);
  }
}

void zvWalkingAvatarController::ProcessSurfaceCollision(const zvAvatarCollisionData& collision) {
  constexpr float kHardBump = 100;
  constexpr float kHeadOn = 0.6f;
  constexpr float kHeadReach = 1;  // Squared metres.
  if (!isSprinting) return;
  const Ref<SceneObject> head = targetTransform();
  const float speed = LengthSquared(collision.relativeVelocity);
  // The surface normal points back at the avatar, so the sign is turned to give 1 for a head-on
  // run. Above 0.6 means within about 53 degrees of straight on. The hit must also be faster than
  // 10 metres a second and within a metre of the head, so a kerb at the feet doesn't count.
  const float facing = -Dot(collision.contactPoint.normal, head->Forward());
  if (speed > kHardBump && facing > kHeadOn &&
      LengthSquared(collision.contactPoint.point - head->Position()) < kHeadReach) {
    RequestRagdoll(fmt::format("WALL vs ME[WALKING]! {} stand time ::{} dot:{}", speed, _standTime->Seconds(), facing));
  }
}

}  // namespace game
