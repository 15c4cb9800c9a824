/*
 * Turns the record of each physics step into a choice of animation machine and the parameters of
 * its animator, and keeps the visible body on the physics body. UpdateState handles attacks first,
 * then strafing, then expressions, and falls back to grounded running; after that it writes
 * movement values and plays footsteps. The flags isAttacking, isStanding and isStrafing carry that
 * choice between steps, and AnimationControlsMovement uses two of them to decide whether RootMoved
 * may pass root motion to the character. StartFrog looks up the animator, without which
 * UpdateState does nothing.
 */
#include "game/frog/character/character_animation_frog.h"

#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/sound/frog_sound_player.h"
#include "game/frog/character/attack_library.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/ragdoll/invert_scale.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/npc/wildlife/foot_print.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

namespace {

// Where the frog's feet leave prints: the snowy shire, and the Balance Room, whose sands take them.
constexpr std::array<std::string_view, 2> kPrintScenes = {"Zubrel_VoverizShire_Xmas", "balanceRoom"};
constexpr std::string_view kDefaultCombo = "default";
constexpr float kTurnGain = -0.01f;
constexpr float kFreeStep = 0.08f;  ///< Metres a step per unit of forward, when the animator does not move the body.
constexpr float kFreeTurnGain = -0.002f;
constexpr float kStrafeViewBoost = 1.5f;   ///< Of the strafing speed, in a view mode above 1.
constexpr float kStrafeRange = 2.5f;       ///< Of "MovementX" and "MovementZ".
constexpr float kStrafeAxisShare = 0.78f;  ///< Of "MovementZ" before it snaps: past it a strafe steps forward or back.
constexpr float kStrafeStepScale = 5.75f;
constexpr float kExpressionWait = 1;  ///< Seconds in Idle before a waiting expression plays.
constexpr float kLongDelta = 0.1f;    ///< Metres; shorter root motion has no jump angle.
constexpr float kStepLoudness = 0.5f;
constexpr int kDefaultViewMode = 1;

}  // namespace

ZV_DESCRIBE(zvCharacterAnimationBase, "zvCharacter") { ZV_FIELDS(smoothFollow, smoothFollowSpeed); }

// Height is ignored: a local direction of (1, 0, 1) gives 45, (1, 0, 0) gives 90, and straight
// ahead gives 0.
float zvCharacterAnimationBase::GetAngleFromForward(const Vec3& direction) {
  const Vec3 local = Owner()->DirectionToLocal(direction);
  return Degrees(std::atan2(local.x, local.z));
}

void zvCharacterAnimationBase::LateFrame() {
  const Ref<RigidBody> body = character ? character->GetBody() : nullptr;
  if (!body) return;
  if (smoothFollow) {
    // The share of the remaining gap closed in this frame: at the default speed of 30 and a frame
    // of 1/60 s it is 0.5.
    const float t = Clock::Delta() * smoothFollowSpeed;
    Owner()->SetPosition(Lerp(Owner()->Position(), body->Position(), t));
    Owner()->SetRotation(Slerp(Owner()->Rotation(), body->Rotation(), t));
  } else {
    Owner()->SetPosition(body->Position());
    Owner()->SetRotation(body->Rotation());
  }
}

ZV_DESCRIBE(zvCharacterAnimationFrog, "zvCharacter") {
  ZV_FIELDS(turnSensitivity, turnSpeed, minimumSpeed, savedExpression, letAnimatorMove, ragdollController,
            groundedRunController, strafeController, standingController, fightController, usePrints, leftPrint,
            rightPrint);
  ZV_OPERATIONS(SetIdle, PlaySavedExpression, CancelAttack, ResetController, CoughFart, MakeStep);
}

void zvCharacterAnimationFrog::StartFrog() {
  // Decided once, from the scene active at the start; MakeStep prints nothing when this is false.
  usePrints = std::ranges::find(kPrintScenes, zvSceneNavigator::ActiveSceneName()) != kPrintScenes.end();
  attackLauncher = Get<zvAttackLauncher>();
  animator = Get<Animator>();
  animationControlTime = Clock::Now();
  // Gives the first step a real facing to compare with, so that it does not see a turn from the
  // field's default.
  lastForward = Owner()->Forward();
}

void zvCharacterAnimationFrog::SetIdle() {
  if (animator) {
    animator->SetBool("OnGround", true);
    animator->SetFloat("Turn", 0);
    animator->SetFloat("Forward", 0);
    animator->SetFloat("MovementX", 0);
    animator->SetFloat("MovementZ", 0);
    animator->SetFloat("Jump", -1);
  }
  isStanding = false;
}

bool zvCharacterAnimationFrog::IsOn(const Ref<AnimationMachine>& machine) const {
  return animator && machine && animator->Machine() == machine;
}

// A null machine changes nothing: the old one stays on, and IsOn stays false for the missing one.
void zvCharacterAnimationFrog::Use(const Ref<AnimationMachine>& machine) {
  if (animator && machine && animator->Machine() != machine) animator->SetMachine(machine);
}

bool zvCharacterAnimationFrog::CurrentIs(std::string_view state) const {
  return animator && animator->CurrentState(0).Is(state);
}

bool zvCharacterAnimationFrog::NextIs(std::string_view state) const {
  return animator && animator->NextState(0).Is(state);
}

// With animationEnabled off, root motion no longer moves the body unless an attack is still marked
// as running.
void zvCharacterAnimationFrog::EnterRagdoll() {
  animationEnabled = false;
  Use(ragdollController);
}

void zvCharacterAnimationFrog::ExitRagdoll() {
  animationEnabled = true;
  animationControlTime = Clock::Now();
  Use(groundedRunController);
  if (animator) {
    animator->SetBool("OnGround", true);
    animator->SetFloat("Jump", 0);
    animator->SetInt("JumpStyle", -1);
    animator->SetInt("LandStyle", 0);
  }
  // Also clears isStanding, so an expression that was running or requested before the fall does
  // not take the body back to the standing machine.
  SetIdle();
}

void zvCharacterAnimationFrog::UpdateRagdoll(const Vec3& root) { Owner()->SetPosition(root); }

void zvCharacterAnimationFrog::Relocate(const Ref<SceneObject>& transform) {
  if (!transform) return;
  Owner()->SetPosition(transform->Position());
  Owner()->SetRotation(transform->Rotation());
  if (animator) {
    animator->SetFloat("Turn", 0);
    animator->SetFloat("Forward", 0);
  }
}

// Only records the request; UpdateExpression plays it in a later step. A running attack delays it,
// while strafing clears isStanding and so cancels it.
void zvCharacterAnimationFrog::PlayExpression(int id, bool replaceSaved) {
  standStyle = id;
  isStanding = true;
  if (replaceSaved) savedExpression = id;
}

void zvCharacterAnimationFrog::PlaySavedExpression() {
  standStyle = savedExpression;
  isStanding = true;
}

// An attack can live only on the standing machine, so finding another one on the animator ends the
// attack here as well as reporting it finished.
bool zvCharacterAnimationFrog::AttackFinished() {
  if (IsOn(standingController)) return !isAttacking;
  isAttacking = false;
  return true;
}

void zvCharacterAnimationFrog::SetScale(float scale) {
  frogScale = scale;
  Owner()->SetLocalScale(Vec3(scale));
  // Inactive children are included, so that parts switched on later already have the right
  // counter-scale.
  for (const Ref<zvInvertScale>& keeper : Owner()->GetAllInChildren<zvInvertScale>(Inactive::Include)) {
    keeper->InvertScale(scale);
  }
}

void zvCharacterAnimationFrog::SetLandStyle(int style) {
  if (animator) animator->SetInt("LandStyle", style);
}

bool zvCharacterAnimationFrog::IsJumpAnimation() const { return CurrentIs("Jumping"); }

float zvCharacterAnimationFrog::GetScaleOffsetCapsule() const {
  return animator ? animator->GetFloat("ScaleOffsetCapsule") : 0;
}

float zvCharacterAnimationFrog::GetAnimatedTime() { return Clock::Now() - animationControlTime; }

Vec3 zvCharacterAnimationFrog::GetPivotPoint() {
  // The hips stand for the animated body's centre.
  const Ref<SceneObject> hips = animator ? animator->Bone(HumanBone::Hips) : nullptr;
  return hips ? hips->Position() : Owner()->Position();
}

// Compares the last two motions that RootMoved accepted; a motion it turned away leaves both
// values as they were.
float zvCharacterAnimationFrog::GetJumpAngleChange() {
  if (Length(lastAnimatorDelta) <= kLongDelta) return 0;
  return Angle(lastAnimatorDelta, _previousAnimatorDelta);
}

// An attack lets root motion through whatever the other flags say. Otherwise strafing blocks it,
// and that movement comes from indeDeltaPosition.
bool zvCharacterAnimationFrog::AnimationControlsMovement() {
  return isAttacking || (animationEnabled && groundedAnimation && letAnimatorMove && !isStrafing);
}

void zvCharacterAnimationFrog::ResetController() { Use(isStrafing ? strafeController : groundedRunController); }

void zvCharacterAnimationFrog::CoughFart() {
  const Ref<zvFrogData> frog = character ? character->GetFrogData() : nullptr;
  if (const Ref<zvCharacterV2::zvRagdollController> ragdoll = frog ? frog->ragdollController() : nullptr) {
    ragdoll->CoughFart();
  }
}

// Compares the heights of the feet, or of the print objects where no foot is set. With the left at
// 0.02 and the right at 0.15 the left one prints; equal heights choose the right.
void zvCharacterAnimationFrog::MakeStep() {
  if (!usePrints || !leftPrint || !rightPrint) return;
  const Ref<SceneObject> left = leftPrint->footTransform ? leftPrint->footTransform : leftPrint->Owner();
  const Ref<SceneObject> right = rightPrint->footTransform ? rightPrint->footTransform : rightPrint->Owner();
  (left->Position().y < right->Position().y ? leftPrint : rightPrint)->TryPrint();
}

void zvCharacterAnimationFrog::RootMoved(const RootMotion& motion) {
  if (!AnimationControlsMovement() || !character) return;
  // The old value must be saved before the next line overwrites it, or GetJumpAngleChange would
  // compare a motion with itself.
  _previousAnimatorDelta = lastAnimatorDelta;
  lastAnimatorDelta = motion.translation;
  // Strafing gets here only during an attack; the body then takes the animation's movement but
  // keeps its own heading.
  character->Move(motion.translation, isStrafing ? kIdentity : motion.rotation);
}

float zvCharacterAnimationFrog::SpeedUpFactor() {
  const Ref<zvFrogData> frog = character ? character->GetFrogData() : nullptr;
  return frog ? frog->GetSpeedAmplify() : 1;
}

// Accepts a press when no attack runs or the running one is past its minimum. An earlier press is
// logged and dropped, not queued: with a minduration of 0.6, a press at 0.4 s is lost and one at
// 0.7 s starts the next attack.
void zvCharacterAnimationFrog::UpdateAttack(const zvAnimState& state, bool reached) {
  if (!state.attack || (isAttacking && !reached)) {
    if (state.attack) {
      LogInfo("attack pressed recognized attacking:{} reached {} time {} min:{}", isAttacking, reached,
              Clock::Now() - lastAttack, attackProfile ? attackProfile->minduration : 0);
    }
    return;
  }
  // A fresh attack starts the combo from its first id, while a press that chains onto a running
  // attack keeps the position and so gets the following id.
  if (!isAttacking || !attackCombo) {
    attackCombo = zvAttackLibrary::Instance()->GetAttackCombo(kDefaultCombo);
    if (attackCombo) attackCombo->ResetCombo();
  }
  attackProfile = attackCombo ? zvAttackLibrary::Instance()->GetAttackProfile(attackCombo->NextId()) : nullptr;
  if (!attackProfile) {
    LogInfo("no attack profile");
    return;
  }
  LogInfo("attack pressed recognized attacking:{} reached {} time {} min:{}", isAttacking, reached,
          Clock::Now() - lastAttack, attackProfile->minduration);
  attackStyle = attackProfile->style;
  if (!IsOn(standingController)) {
    Use(standingController);
    if (animator) animator->SetBool("ForceIdle", false);
  } else if (animator) {
    animator->SetBool("FortceIdle", true);
  }
  if (animator) animator->SetInt("StandStyle", attackStyle);
  lastAttack = Clock::Now();
  isAttacking = true;
  // Arms the hook again, since FollowAttack fires it at most once for each attack.
  launchedAttack = false;
}

// True keeps UpdateState out of its strafe and expression branches for this step, even if the
// attack has just ended in it.
bool zvCharacterAnimationFrog::FollowAttack(const zvAnimState& state, bool reached) {
  if (!isAttacking || !attackProfile) return false;
  const float now = Clock::Now();
  if (!launchedAttack && now - lastAttack > attackProfile->attack && !attackProfile->attacktype.empty()) {
    launchedAttack = true;
    if (attackLauncher) attackLauncher->AttackByType(attackProfile->attacktype);
  }
  // Another machine has taken over, so the attack is over. Returning false lets strafing or an
  // expression have its turn in the same step.
  if (!IsOn(standingController)) {
    LogInfo("attack was canceled ");
    isAttacking = false;
    attackStyle = 0;
    return false;
  }
  if (CurrentIs("Idle")) {
    if (animator) animator->SetBool("ForceIdle", false);
    attackStyle = 0;
  }
  // Ending takes two stages: the style is withdrawn while the animator blends towards Idle, and
  // the attack ends once Idle is the current state. Reaching Idle before the minimum duration does
  // not end it.
  if (reached) {
    if (NextIs("Idle") && animator) {
      animator->SetBool("ForceIdle", false);
      animator->SetInt("StandStyle", 0);
    }
    if (CurrentIs("Idle")) {
      LogInfo("current stage of attack {} {}", now - lastAttack, attackProfile->minduration);
      isAttacking = false;
    }
  }
  // A jump or the loss of ground ends the attack whatever its minimum duration.
  if (!state.onGround || state.jump) {
    LogInfo("attack was canceled my jump or not grounded ");
    isAttacking = false;
  }
  return true;
}

void zvCharacterAnimationFrog::UpdateExpression(const zvAnimState& state) {
  // On entry the style goes straight to the animator and the request is used up. A request made
  // while the machine is already on stays in standStyle until Idle is current and the wait,
  // counted from idleStandTime, has passed.
  if (!IsOn(standingController)) {
    Use(standingController);
    if (animator) animator->SetInt("StandStyle", standStyle);
    standStyle = 0;
    idleStandTime = Clock::Now();
  } else if (animator) {
    animator->SetBool("ForceIdle", standStyle != 0);
    if (NextIs("Idle")) animator->SetInt("StandStyle", 0);
    if (CurrentIs("Idle") && Clock::Now() - idleStandTime > kExpressionWait && standStyle != 0) {
      animator->SetInt("StandStyle", standStyle);
      standStyle = 0;
    }
  }
  // Runs after the request was handed over, so an expression asked for while the frog is moving is
  // used up and cancelled within one step.
  if (!state.onGround || state.move != kZero || state.jump) {
    isStanding = false;
    Use(groundedRunController);
  }
}

// Sounds once for each rise of the curve: values of 0.1, 0.3, 0.9, 0.1 play one step at 0.3 and
// arm the next at the final 0.1. The absolute value lets negative swings count too.
void zvCharacterAnimationFrog::UpdateFootsteps() {
  if (!IsOn(strafeController) && !IsOn(standingController) && !IsOn(groundedRunController)) return;
  const float f = animator ? std::abs(animator->GetFloat("Footstep")) : 0;
  if (isPlayingFootStep) {
    if (f < kFootDown) isPlayingFootStep = false;
    return;
  }
  if (f <= kFootDown) return;
  isPlayingFootStep = true;
  // Loudness grows with speed up to a cap: a runSpeed of 1 gives 0.25, and 2 or more gives 0.5.
  if (soundPlayer) soundPlayer->footStep(std::min(runSpeed * kStepLoudness, 1.0f) * kStepLoudness);
  lastStep = Clock::Now();
  if (usePrints && leftPrint && rightPrint) MakeStep();
}

void zvCharacterAnimationFrog::UpdateState(const zvAnimState& state) {
  // At a time scale of zero nothing changes, so timers, flags and lastForward stay as they were.
  if (Clock::Scale() == 0 || !animator) return;
  const float step = Clock::kStep;
  const float now = Clock::Now();
  const Ref<zvFrogData> frog = character ? character->GetFrogData() : nullptr;
  const int viewMode = zvSaveDataManager::GetInteger(zvSaveDataManager::CONTROLS, "fview", frog ? frog->playerNum() : 0,
                                                     kDefaultViewMode);
  // The ragdoll skips the attack and expression handling and leaves their flags alone, but the
  // parameters below are still written.
  if (state.ragdoll) {
    Use(ragdollController);
  } else {
    isStrafing = state.strafe;
    const auto reached = [&] { return isAttacking && attackProfile && now - lastAttack > attackProfile->minduration; };
    UpdateAttack(state, reached());
    // An attack started in this step has not reached its minimum, or its own style would be taken back at once.
    if (!FollowAttack(state, reached())) {
      if (isStrafing) {
        isStanding = false;
        Use(strafeController);
      } else if (isStanding) {
        UpdateExpression(state);
      }
    }
    // Brings the frog back to running in the same step in which an attack, expression or strafe
    // has ended.
    if (!isStanding && !isStrafing && !isAttacking) Use(groundedRunController);
  }

  animationGrounded = CurrentIs("Grounded") || isStrafing || isStanding;
  groundedAnimation = state.onGround;
  animator->SetBool("OnGround", state.onGround);

  const Vec3 facing = Owner()->Forward();
  // Dividing by the step makes this a turn rate, so it does not depend on the step length. At the
  // default sensitivity 250 degrees a second give 0.5, and 500 or more saturate at 1. The negative
  // gain makes up for measuring from the new facing back to the old.
  const float turnTarget = Clamp(SignedAngle(facing, lastForward, kUp) * (turnSensitivity * kTurnGain) / step, -1, 1);
  float forwardAmount = state.forward;
  if (!letAnimatorMove) {
    forwardAmount = std::max(forwardAmount, minimumSpeed);
    indeDeltaPosition = facing * forwardAmount * kFreeStep;
    // A zero move has no direction, so it asks for no turn.
    const float angle = LengthSquared(state.move) > 0 ? GetAngleFromForward(state.move) : 0;
    indeDeltaRot = AngleAxis(angle * turnSensitivity * kFreeTurnGain, kUp);
  }
  const float c = SpeedUpFactor();
  if (letAnimatorMove) {
    // The machine is checked too, because an attack can hold the standing machine while strafe is
    // pressed; that case takes the other branch.
    if (isStrafing && IsOn(strafeController)) {
      strafeSpeed = character ? character->strafeSpeed : 1;
      if (viewMode > 1) strafeSpeed *= kStrafeViewBoost;
      strafeSpeed *= c;
      const float x = strafeSpeed * state.stick.x * kStrafeRange;
      const float z = strafeSpeed * state.stick.z * kStrafeRange;
      // Snaps to one axis but keeps the full length. At strafeSpeed 1 a stick of (0.8, 0.3) gives
      // x 2 and z 0.75, so the frog steps sideways with MovementX at about 2.14; a stick z of 0.32
      // gives 0.8 and wins over x.
      const Vec2 axis = std::abs(z) > kStrafeAxisShare ? Vec2(0, Sign(z)) : Vec2(Sign(x), 0);
      const float size = Length(Vec2(x, z));
      animator->SetFloat("MovementX", axis.x * size);
      animator->SetFloat("MovementZ", axis.y * size);
      // A full stick of length 1 gives half of strafeSpeed; the cap matters only above a length of
      // 2.
      runSpeed = std::min(Length(state.stick) * 0.5f * strafeSpeed, strafeSpeed);
      indeDeltaPosition = state.move * runSpeed * step * kStrafeStepScale;
      indeDeltaRot = kIdentity;
    } else {
      const float turn = animator->GetFloat("Turn");
      // Eases towards the target: at the default turnSpeed of 5 and a step of 0.02 s, a tenth of
      // the gap closes each step. The clamp prevents overshooting.
      animator->SetFloat("Turn", turn + (turnTarget - turn) * Clamp01(step * turnSpeed));
      animator->SetFloat("Forward", forwardAmount);
      runSpeed = forwardAmount;
    }
    animator->SetFloat("Jump", state.jump ? 1 : -1);
  } else if (IsOn(strafeController) || IsOn(standingController) || IsOn(groundedRunController)) {
    animator->SetFloat("Forward", forwardAmount);
    runSpeed = forwardAmount;
  }
  UpdateFootsteps();
  // Must come after the turn is measured, or each step would compare the facing with itself and
  // find no turn.
  lastForward = facing;
  // The speed-up applies only on the ground with a forward amount above zero; standing and
  // airborne animations play at normal speed.
  animator->speed = state.onGround && forwardAmount > 0 ? c * animSpeedMultiplier : 1;
}

}  // namespace game
