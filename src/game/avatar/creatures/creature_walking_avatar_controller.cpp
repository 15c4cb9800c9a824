/*
 * Moves four-legged creatures whose clips don't carry them, from a player's stick or a bot's
 * destination. For a player, ProcessInput turns the stick into a wanted direction and speed, and
 * HoldWalkSpeed keeps or fades that speed and picks the walking or running state. The physics step
 * then turns and moves the body by these values, and the animator step shows the same speed. The
 * pig's bot controller sets its own speed and direction but shares both steps through
 * CreatureSteps.
 */
#include "game/avatar/creatures/creature_walking_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/body/ragdoll.h"
#include "game/core/calculate.h"
#include "game/players/player.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/wraps/rigs/rig_animator_controller.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvCreatureWalkingAvatarController, "zvIPACS") {
  ZV_FIELDS(walkFactor, runfactor, ANIMATOR_FORWARD, ANIMATOR_TURN, controlledWalkSpeed, coolDown, preCoolDownPeriod);
}
ZV_DESCRIBE(zvAlligatorWalkingAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvPigWalkingAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvAlligatorStandingAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvPigStandingAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvPigMovementAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvSharkAnimatedAvatarController, "zvIPACS") {}

/// The animator and movement steps of a walker whose clips play in place.
struct CreatureSteps {
  /// Turns toward the wanted way and moves along the own forward axis, at 40 % when the way lies at or behind the
  /// side; `factor` scales the walking speed into metres a second.
  template <class Walker>
  static void Move(Walker& walker, float factor) {
    constexpr float kStill = 0.005f;
    constexpr float kQuarterTurn = 90;
    constexpr float kAheadShare = 0.6f;
    constexpr float kLeastShare = 0.4f;
    const Ref<SceneObject> rig = walker.animatorController ? walker.animatorController->Owner() : walker.Owner();
    const Vec3 forward = rig->Forward();
    const Vec3 move = walker.input().move;
    // Without a wanted direction the body keeps its heading: the angle is 0 and a speed still held
    // carries it straight on.
    const Vec3 dir = Length(move) > kStill ? move : forward;
    const float angle = zvCalculate::GetAngleFromDirection(rig, dir);
    // 45 degrees steers by 0.5; from 90 degrees on it is full lock.
    walker.input().steer = Clamp(angle / kQuarterTurn, -1, 1);
    // The turn is in proportion to the angle left, so it slows as the body comes round.
    walker.deltaRotations.Add(AngleAxis(walker.physicsDelta * angle * walker.advancedSettings.movingTurnSpeed, kUp));
    // Straight ahead gives 0.6 + 0.4 = 1, 60 degrees off gives 0.7, and from 90 degrees on 0.4
    // remains, so the creature can walk an arc instead of turning on the spot.
    const float share = kAheadShare * std::max(0.f, Dot(dir, forward)) + kLeastShare;
    walker.nonAnimatedDeltaPositions.Add(Normalized(forward) * walker.input().currentWalkSpeed * factor *
                                         walker.physicsDelta * walker.physicalMovementScale * share);
  }

  /// The walking speed to the animator's parameter `forward`; the animator's speed and the grounder's weight by the
  /// ground.
  template <class Walker>
  static void Animate(Walker& walker, std::string_view forward) {
    constexpr float kMoving = 0.01f;
    const Ref<Animator> animator = walker.RigAnimator();
    walker.animatorRunSpeed = walker.input().currentWalkSpeed;
    animator->SetFloat(forward, walker.input().currentWalkSpeed);
    walker.lastAnimatorForward = walker.animatorController->Owner()->Forward();
    // In the air or almost still, the clip plays at its normal rate.
    animator->speed = walker.GetRunSpeed() > kMoving && walker.onGround ? walker.walkInput().targetAnimatorSpeed : 1;
    if (const Ref<GroundFitter> grounder = walker.animatorController->grounder()) {
      // Feet are not fitted to the ground during a jump, even while onGround still holds.
      grounder->weight = walker.onGround && !walker.jumpSettings.jumping ? 1.f : 0.f;
    }
  }

  /// Without a rig animator, the error and nothing more.
  template <class Walker>
  static bool HasAnimator(Walker& walker) {
    // Animate uses both without checking, so its callers must stop when this returns false.
    if (walker.animatorController && walker.RigAnimator()) return true;
    LogError("zvFROGWalkingAvatarController animator Controller not found");
    return false;
  }
};

namespace {

constexpr float kWalkingTop = 0.9f;  ///< The fastest walk; above it the creature runs.

}  // namespace

zvCreatureWalkingAvatarController::zvCreatureWalkingAvatarController() {
  attackDist = 2;
  easyStopDist = 1;
}

bool zvCreatureWalkingAvatarController::useMovementFocus() {
  constexpr float kFocusSeconds = 2;
  return movementTime->Seconds() < kFocusSeconds;
}

void zvCreatureWalkingAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kSlowStick = 0.85f;
  constexpr float kHalfTravel = 0.5f;
  constexpr float kSlowStrafe = 0.7f;
  constexpr float kStillSprinting = 0.1f;
  constexpr float kSprintStick = 0.2f;
  constexpr float kStickGain = 1.1f;
  constexpr float kSprintStart = 1.5f;
  constexpr float kSprintGain = 0.05f;  // A second.
  constexpr float kMostSprintGain = 0.5f;
  constexpr float kMostFactor = 2;
  Base::ProcessInput(player);
  if (!player) return;
  const zvPlayerActions& actions = *player->Actions;
  zvWalkInput& in = walkInput();
  in.slow = actions.Slow.IsHeld();
  in.strafe = actions.Strafe.IsHeld();
  in.sprint = actions.Sprint.IsHeld() && !in.strafe && !in.slow;
  // isSprinting still holds the last pass's value here, so the clock restarts when a sprint begins
  // and not while it goes on. This must stay ahead of the update below.
  if (!isSprinting && in.sprint) sprintTime().Restart();
  const bool slowMode = actions.Zoom.Value() > kHalfTravel || in.slow;
  in.strafeSpeed = slowMode ? kSlowStrafe : 1.f;

  const Vec2 stick = actions.Move.Value() * (slowMode ? kSlowStick : 1.f);
  in.movementSpeedFactor = Length(stick);
  const Vec3 direction = Normalized(in.camForward * stick.y + in.camRight * stick.x);
  // Once begun, a sprint outlasts its button for as long as the stick is pushed past 0.1.
  isSprinting = in.sprint || (isSprinting && in.movementSpeedFactor > kStillSprinting);

  in.targetAnimatorSpeed = 1;
  // Squared, so half a stick counts as 0.25 and small pushes give fine control.
  const float strength = std::min(LengthSquared(stick), 1.f);
  float factor = kStickGain * strength;
  if (strength > kSprintStick && isSprinting) {
    // Starts at 1.5 and reaches 2 after 10 s of sprinting. The stick must be past about 0.45, as
    // its square is compared with 0.2.
    factor = kSprintStart + Clamp(sprintTime().Seconds() * kSprintGain, 0, kMostSprintGain);
  }
  factor = std::min(factor, kMostFactor);
  // A full stick walks at 0.9 and half a stick at 0.225. A sprint asks for at least 1, above the
  // walking top: 1.75 at its start with a full stick, 2 after 10 s.
  const float asked = isSprinting ? 1 + kHalfTravel * factor : std::min(kWalkingTop * factor / kStickGain, kWalkingTop);
  if (asked > 0) movementTime->Restart();

  HoldWalkSpeed(asked);

  in.move = direction;
  in.stickMove = Vec3(stick.x, 0, stick.y);
  // Added to what is there, so a jump already waiting isn't lost in a pass without a press.
  in.jump = in.jump || actions.Jump.WasPressed();
  in.jumpHeld = actions.Jump.IsHeld();
  if (const Ref<zvPlayerMenuManager> menu = player->avatar ? player->avatar->menuManager() : nullptr) {
    menu->ProcessInput(player);
  }
  in.attack = false;
}

void zvCreatureWalkingAvatarController::HoldWalkSpeed(float asked) {
  float& speed = input().currentWalkSpeed;
  // Easing the stick does not slow the creature at once. The old speed stays until its hold ends,
  // then fades until it drops below what the stick asks, which raises it again and restarts the
  // hold.
  if (asked > speed) {
    speed = asked;
    walkSpeedInputTime().Restart();
    controlledWalkSpeed = asked;
  } else if (const float held = walkSpeedInputTime().Seconds(); held > preCoolDownPeriod) {
    // Worked out from the speed last asked for, not the current one, so the fade is linear
    // whatever the frame rate. With the defaults, 0.9 is down to 0.45 after 6 s and to 0 after 8
    // s.
    speed = std::max(0.f, controlledWalkSpeed * (1 - (held - preCoolDownPeriod) / coolDown));
  }
  // Follows the held speed, not the stick: after a sprint at 2 the creature goes on running until
  // the fade reaches 0.9, about 6.2 s after the last raise.
  animatorState = speed <= kWalkingTop ? zvWalkingAnimatorState::WALKING : zvWalkingAnimatorState::RUNNING;
}

void zvCreatureWalkingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  const Ref<zvRagdoll> ragdoll = mapper ? mapper->ragdoll : nullptr;
  const Ref<zvLimb> root = ragdoll ? ragdoll->rootLimb : nullptr;
  const Ref<zvLimb> head = ragdoll ? ragdoll->headLimb : nullptr;
  // Without both limbs and their bodies, the heading stays as the base call left it.
  if (!root || !head || !root->body() || !head->body()) return;
  const Vec3 toHead = head->body()->Position() - root->body()->Position();
  // Height is dropped so the body stays upright: a head at (0.3, 0.8, 0.4) from the root is 0.5 m
  // away on the level, and the body faces (0.6, 0, 0.8).
  const Vec3 flat(toHead.x, 0, toHead.z);
  // Upright, the head stands over the root, and the level way between them says nothing of where it faces.
  constexpr float kLeastLean = 0.25f;  // Metres.
  if (Length(flat) < kLeastLean) return;
  Owner()->LookAt(Owner()->Position() + Normalized(flat), kUp);
}

void zvCreatureWalkingAvatarController::SetUpAnimator() {
  Base::SetUpAnimator();
  if (!animatorController) return;
  if (const Ref<GroundFitter> grounder = animatorController->grounder(); grounder && updateKinematics) {
    grounder->SetEnabled(true);
  }
}

void zvCreatureWalkingAvatarController::UpdatePhysicsAnimator() { ProcessAnimatorMovement(); }

void zvCreatureWalkingAvatarController::ProcessAnimatorMovement() {
  // With the defaults and a movement scale of 1, a full walk covers 0.9 * 0.75 = 0.675 m/s and the
  // fastest sprint 2 * 1.5 = 3 m/s.
  CreatureSteps::Move(*this, animatorState == zvWalkingAnimatorState::WALKING ? walkFactor : runfactor);
}

void zvCreatureWalkingAvatarController::UpdateAnimator() {
  if (!CreatureSteps::HasAnimator(*this)) return;
  ProcessAnimator();
  // Names the grounded class instead of Base, so an UpdateAnimator of a class in between doesn't
  // run.
  zvGroundedCharacterAvatarController::UpdateAnimator();
}

void zvCreatureWalkingAvatarController::ProcessAnimator() { CreatureSteps::Animate(*this, ANIMATOR_FORWARD); }

void zvAlligatorWalkingAvatarController::ActivateTargetAction() {
  RequestRagdoll("Activate target action for ragdoll");
}

void zvPigMovementAvatarController::UpdateMovementInput() {
  constexpr float kFacing = 0.9f;
  constexpr float kFullSpeed = 2;
  constexpr float kLeastSpeed = 0.1f;
  zvCharacterInput& in = input();
  // A `dot` of 0.5 gives 0.5, and -0.3 gives 0.1, so a pig facing away still creeps forward while
  // it turns.
  input().currentWalkSpeed = isSprinting || in.dot > kFacing ? kFullSpeed : std::max(in.dot, kLeastSpeed);
  // The height difference stays in this direction, so a destination far above or below lowers the
  // share of speed that Move grants.
  in.move = Normalized(in.targetDestination - Owner()->Position());
  UpdateBotLook(_bot);
}

void zvPigMovementAvatarController::UpdateAnimator() {
  if (!CreatureSteps::HasAnimator(*this)) return;
  CreatureSteps::Animate(*this, "Forward");
  zvGroundedCharacterAvatarController::UpdateAnimator();
}

// A factor of 1 makes the walking speed metres a second before the movement scale: full speed 2 is
// 2 m/s straight ahead.
void zvPigMovementAvatarController::UpdatePhysicsAnimator() { CreatureSteps::Move(*this, 1); }

void zvSharkAnimatedAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessLateUpdate(avatar);
  if (controllerManager) controllerManager->SetActiveController(kRagdollController);
}

}  // namespace game
