/*
 * Flies the avatar as one rigid body and decides when the flight ends. SetRigManager opens a
 * flight by clearing the released flag, and placedSeconds then times the exits: stick, bot and
 * impact wait for minimumExitTime, while ProcessLateUpdate ends the flight after maximumExitTime.
 * Release leaves the body's velocity in targetRagdollVelocity, where a ragdoll controller picks it
 * up. The subclasses change which events end the flight, how the body is launched and how the pose
 * is blended.
 */
#include "game/avatar/ragdoll/projectile_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/object.h"
#include "game/npc/bots/bot.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_framework.h"
#include "game/wraps/rigs/rig_animator_controller.h"

namespace game {

ZV_DESCRIBE(zvProjectileAvatarController, "zvIPACS") {
  ZV_FIELDS(releaseAfterTime, releaseOnMovement, releaseOnImpact, maximumExitTime, minimumExitTime,
            deactivateCollisionOnStart, _body);
}
ZV_DESCRIBE(zvBallProjectileAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvCannonProjectileAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvDanceProjectileAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvDisplayProjectileAvatarController, "zvIPACS") {
  ZV_FIELDS(startTargets, tweenMode, animationDuration, disableAnimation, powerBasedOnSpeed, power);
}
ZV_DESCRIBE(zvShoveProjectileAvatarController, "zvIPACS") { ZV_OPERATIONS(OverrideAnimationController); }
ZV_DESCRIBE(zvWarpProjectileAvatarController, "zvIPACS") {}

namespace {

constexpr float kBusyProps = 2;  ///< The prop framework's movement factor while dancing or shoving.

}  // namespace

// Looks the body up on first use and tries again on later calls while none is found. Code that has
// tested body() may then use _body directly.
Ref<RigidBody> zvProjectileAvatarController::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

void zvProjectileAvatarController::Init() {
  if (inited) return;
  Base::Init();
  physicsDelta = Clock::kStep;
}

void zvProjectileAvatarController::Release() {
  // Several rules can ask for a release in the same frame, for instance the stick and the time
  // limit; once the flag is set, later calls do nothing.
  if (released) return;
  // Stored divided by the step, the form in which zvRagdollAvatarController::ActivateControls
  // expects it. With a step of 0.02 seconds, 10 metres a second is kept as 500 and multiplied back
  // to 10 there.
  if (body() && physicsDelta > 0) targetRagdollVelocity = _body->Velocity() / physicsDelta;
  if (releaseToRagdoll) {
    LogError("RELEASE TO RAGDOLL ");
    ExitToRagdoll();
  } else {
    Base::Release();
  }
}

void zvProjectileAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  if (body()) {
    if (deactivateCollisionOnStart) _body->SetDetectCollisions(false);
    _body->SetDetectCollisions(true);
  }
  // Opens the next flight; left set, it would make Release return at once.
  released = false;
}

void zvProjectileAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  OnProcessBot(bot);
  // A bot leaves at the minimum time, not the maximum: with the defaults after 0.2 seconds, where
  // a player who touches nothing flies for 2.
  if (releaseAfterTime && placedSeconds() > minimumExitTime) Release();
}

void zvProjectileAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  if (const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player)) {
    if (const auto focus = lookAtFocus()) focus->cameraFocus = camera->Owner()->Position();
  }
  // Any deflection of the stick counts, however slight. The minimum time keeps a stick already
  // held at the start from ending the flight at once.
  if (releaseOnMovement && LengthSquared(player->Actions->Move.Value()) > 0 && placedSeconds() > minimumExitTime) {
    Release();
  }
  Base::ProcessInput(player);
}

void zvProjectileAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  physicsDelta = Clock::kStep;
  OnProcessPhysics(avatar);
}

void zvProjectileAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessLateUpdate(avatar);
  // The upper limit for whoever controls the avatar, since it needs neither a player nor a bot.
  if (releaseAfterTime && placedSeconds() > maximumExitTime) Release();
}

void zvProjectileAvatarController::OnCollisionEvent(const zvAvatarCollisionData& /*collision*/) {
  if (releaseOnImpact && placedSeconds() > minimumExitTime) ExitToRagdoll();
}

void zvProjectileAvatarController::TakeOverFrom(const Ref<zvAvatarController>& from) {
  if (!body()) return;
  // Collisions are off and the body is kinematic while it is moved, so the jump to the new place
  // is not simulated as motion. The body itself starts at rest: the old velocity goes to
  // targetRagdollVelocity alone, and a push has to come from elsewhere.
  _body->SetDetectCollisions(false);
  _body->SetKinematic(true);
  _body->SetVelocity(kZero);
  _body->SetPosition(from->Owner()->Position());
  _body->SetRotation(from->Owner()->Rotation());
  _body->SetDetectCollisions(true);
  targetRagdollVelocity = from->targetRagdollVelocity;
  _body->SetKinematic(false);
}

void zvBallProjectileAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  // The ball lasts as long as the button that made it.
  if (player && !player->Actions->Tense.IsHeld()) Release();
}

void zvCannonProjectileAvatarController::SolveIK() {
  if (!iKController) return;
  Base::SolveIK();
  // The weight falls in a straight line, 0.75 after a quarter of a second and 0 from one second
  // on. It is set after the base solve, so this value is the one that stays.
  iKController->SetWeight(std::max(0.f, 1 - placedSeconds()));
}

void zvCannonProjectileAvatarController::Release() {
  // A release within the first second would otherwise leave part of the shot pose applied.
  if (iKController) iKController->SetWeight(0);
  Base::Release();
}

bool zvDanceProjectileAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  // Moves the body as well as answering the question, so this is to be called as part of a real
  // change and not as a mere test.
  TakeOverFrom(from);
  return Base::CanChangeFrom(from);
}

void zvDanceProjectileAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (propFramework) {
    propFramework->input.movementFactor = kBusyProps;
    propFramework->UpdateStatus();
  }
  Base::ProcessLateUpdate(avatar);
}

void zvDanceProjectileAvatarController::OnCollisionEvent(const zvAvatarCollisionData& collision) {
  constexpr float kKnockOver = 36;  // Squared metres a second.
  if (placedSeconds() <= minimumExitTime || !releaseOnImpact) return;
  const Ref<zvObject> other = collision.obj;
  // Walls and loose objects do not count, whatever their speed. A creature met at 5 metres a
  // second gives 25 and the dance goes on; at 7 it gives 49 and the dancer falls.
  const bool counts =
      collision.collisionType == zvCollisionType::BODY ||
      (collision.collisionType == zvCollisionType::OBJECT && other && (other->IsCreature() || other->IsVehicle()));
  if (counts && LengthSquared(collision.relativeVelocity) > kKnockOver) ExitToRagdoll();
}

bool zvDisplayProjectileAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  if (body()) {
    TakeOverFrom(from);
    // Direction and strength are taken from the old controller now and kept for the first physics
    // step. With a power of 10 and a movement factor of 0.5, the push is 5 when it depends on
    // speed.
    dir = from->GetLookDirection();
    impactPower = powerBasedOnSpeed ? from->movementFactor() * power : power;
  }
  return zvSeatedAvatarController::CanChangeFrom(from);
}

void zvDisplayProjectileAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  constexpr float kStrayReach = 5;
  Base::ProcessBot(bot);
  // Matters when releaseAfterTime is off; with it on, the base call has already released the body
  // at the minimum time.
  if (bot && LengthSquared(Owner()->Position() - bot->destination()) > kStrayReach * kStrayReach &&
      placedSeconds() > minimumExitTime) {
    Release();
  }
}

void zvDisplayProjectileAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  if (impactPower > 0 && body()) {
    // A velocity change ignores mass, so a power of 10 adds 10 metres a second to any body.
    // Clearing impactPower afterwards makes it a single push and not one for each step.
    body()->AddForce(dir * impactPower, ForceMode::VelocityChange);
    impactPower = 0;
  }
  Base::ProcessPhysics(avatar);
}

void zvDisplayProjectileAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (propFramework) {
    propFramework->input.movementFactor = kBusyProps;
    propFramework->UpdateStatus();
  }
  Base::ProcessLateUpdate(avatar);
}

void zvDisplayProjectileAvatarController::ProcessIK() { PoseFromStart(); }

void zvDisplayProjectileAvatarController::PoseFromStart() {
  if (!iKController) return;
  // A duration of zero or less counts as finished, which also avoids the division.
  const float t = animationDuration > 0 ? Clamp01(placedSeconds() / animationDuration) : 1;
  const float eased = disableAnimation ? 0 : zvTween::Float(t, tweenMode);
  // An elastic tween can pass 1 on its way. Positions use the clamped value and so stop at the
  // seat's target, while the rotation gets the tween's raw value.
  const float blend = Clamp01(eased);
  for (const zvIKTarget& pin : targets) {
    if (!pin.target) {
      LogError("PIM find NULL zvIKTarget");
      continue;
    }
    bool matched = false;
    for (const zvIKTarget& start : startTargets) {
      if (!start.target || start.effector != pin.effector) continue;
      matched = true;
      const Vec3 position = start.target->Position() + blend * (pin.target->Position() - start.target->Position());
      const Quat rotation = Slerp(start.target->Rotation(), pin.target->Rotation(), eased);
      iKController->MapEffectorByType(pin.effector, position, rotation, pin.weight);
    }
    // An effector without a start pose goes straight to the seat's target, with no easing.
    if (!matched) iKController->MapEffectorByType(pin.effector, pin.target, pin.weight);
  }
  for (const zvIKBendGoalTarget& pin : bendGoalTargets) {
    if (pin.target) {
      iKController->MapBendGoalByType(pin.bendGoal, pin.target, pin.weight);
    } else {
      LogError("PIM find NULL zvIKBendGoalTarget");
    }
  }
}

void zvDisplayProjectileAvatarController::OnCollisionEvent(const zvAvatarCollisionData& collision) {
  // Bumping into a frog that nobody plays does not end the display.
  const Ref<zvObject> other = collision.obj;
  if (collision.collisionType == zvCollisionType::OBJECT && other && other->IsCreature() && other->isFrog() &&
      !other->isPlayer()) {
    return;
  }
  Base::OnCollisionEvent(collision);
}

void zvShoveProjectileAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  zvProjectileAvatarController::ProcessInput(player);
  // Ends a player's swing with its animation, 0.7 seconds by default, even when the maximum exit
  // time is longer. Bots do not pass through here and follow the plain projectile rule.
  if (placedSeconds() > animationDuration) Release();
}

void zvShoveProjectileAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // Sets the factor without updating the framework, unlike the display version, which this
  // override bypasses; ProcessIK calls UpdatePropFramework.
  if (propFramework) propFramework->input.movementFactor = kBusyProps;
  zvProjectileAvatarController::ProcessLateUpdate(avatar);
}

void zvShoveProjectileAvatarController::UpdatePropFramework() {
  if (propFramework) propFramework->input.movementFactor = kBusyProps;
  zvAnimatedAvatarController::UpdatePropFramework();
}

void zvShoveProjectileAvatarController::ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) {
  zvSeatedAvatarController::ProcessPostIKUpdate(avatar);
  LogDebug("WE ARE UPDATING THE PROP FRAMEWORK FROM SHOVE");
  // Done after the IK, so that the limbs are matched to the finished pose.
  SyncRagdollLimbs();
}

void zvShoveProjectileAvatarController::ProcessIK() {
  // The prop framework, IK targets and look-at are refreshed first, because PoseFromStart maps the
  // targets as it finds them.
  UpdatePropFramework();
  UpdateIKTargets();
  UpdateLookAtPositioningTarget();
  PoseFromStart();
}

void zvShoveProjectileAvatarController::OverrideAnimationController(const Ref<AnimationMachine>& machine) {
  if (const Ref<Animator> animator = RigAnimator()) animator->SetMachine(machine);
}

void zvWarpProjectileAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kSettleSeconds = 0.1f;
  // The base class is not called, so the stick sets the exit request here and does not call
  // Release. In the first 0.1 seconds a stick still held from before is ignored.
  if (player && placedSeconds() > kSettleSeconds && LengthSquared(player->Actions->Move.Value()) > 0) {
    input().exit = true;
  }
}

}  // namespace game
