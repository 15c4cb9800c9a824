/*
 * Turns a player's stick and buttons, or a bot's destination, into the walking, strafing, jumping
 * and animation of a frog avatar. Two walking controllers share their steps through the FrogSteps
 * template: ReadInput fills the walk input, ChooseShapeAndMachine picks the capsule and the
 * animator machine from it, Animate feeds the animator, and Move adds the displacement that the
 * animation does not supply. The plain walker calls Move in its physics step, while the strafe
 * walker calls it in its animator update. The movement controller writes its input from the bot's
 * destination, and the examine controller holds the frog still.
 */
#include "game/avatar/locomotion/frog_walking_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_animation_controller_profile.h"
#include "game/body/ragdoll.h"
#include "game/core/calculate.h"
#include "game/npc/bots/bot.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/wraps/rigs/rig_animator_controller.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvFrogWalkingAvatarController, "zvIPACS") { ZV_FIELDS(minStrafeSpeed, maxStrafeSpeed); }
ZV_DESCRIBE(zvFrogExamineAvatarController, "zvIPACS") { ZV_FIELDS(overrideHeadTransform); }
ZV_DESCRIBE(zvFrogMovementAvatarController, "zvIPACS") { ZV_FIELDS(capsuleScaler); }
ZV_DESCRIBE(zvFrogStrafeWalkingAvatarController, "zvIPACS") {}

namespace {

constexpr float kSlowStick = 0.85f;   ///< Of the stick, in slow mode.
constexpr float kStrafeScale = 2.5f;  ///< From the stick to the strafing machine's parameters.
constexpr float kHalfTravel = 0.5f;

/// Whether the player's menu holds the buttons.
bool MenuActive(const Ref<zvPlayer>& player) {
  const Ref<zvPlayerMenuManager> menu = player->avatar ? player->avatar->menuManager() : nullptr;
  return menu && menu->menuActive();
}

void ProcessMenu(const Ref<zvPlayer>& player) {
  if (const Ref<zvPlayerMenuManager> menu = player->avatar ? player->avatar->menuManager() : nullptr) {
    menu->ProcessInput(player);
  }
}

/// What the frog walking controllers share, whichever walking controller they stand on.
template <class Frog>
struct FrogSteps {
  /// Reads the stick, sprint, slow, strafe and jump. The strafe walker reads Jump through a menu, and leaves the
  /// speed factor alone.
  static void ReadInput(Frog& frog, const Ref<zvPlayer>& player, float minStrafe, float maxStrafe, bool strafeWalker) {
    constexpr float kStillSprinting = 0.1f;
    constexpr float kSprintStick = 0.2f;
    constexpr float kSprintSpeed = 1.5f;
    constexpr float kSprintSpeedGain = 0.05f;  // A second.
    constexpr float kMostSprintGain = 0.5f;
    constexpr float kFullMove = 2;
    // The grounded controller's version is called by name, so the walking controllers' own
    // ProcessInput does not run. It is called even without a player, while the rest of this
    // function needs one.
    frog.zvGroundedCharacterAvatarController::ProcessInput(player);
    if (!player) return;
    const zvPlayerActions& actions = *player->Actions;
    zvWalkInput& in = frog.walkInput();
    in.slow = actions.Slow.IsHeld();
    in.strafe = actions.Strafe.IsHeld();
    in.sprint = actions.Sprint.IsHeld() && !in.strafe && !in.slow;
    // isSprinting still holds the value of the previous call here, so the clock restarts only when
    // a sprint begins. Moving this below the line that updates isSprinting would keep it from ever
    // restarting.
    if (!frog.isSprinting && in.sprint) frog.sprintTime().Restart();

    const bool slowMode = actions.Zoom.Value() > kHalfTravel || in.slow;
    in.strafeSpeed = slowMode ? minStrafe : maxStrafe;
    const Vec2 stick = actions.Move.Value() * (slowMode ? kSlowStick : 1.f);
    const float stickLength = Length(stick);
    if (!strafeWalker) in.movementSpeedFactor = stickLength;
    const Vec3 direction = Normalized(in.camForward * stick.y + in.camRight * stick.x);
    // A sprint outlasts its button: once begun, it goes on until the stick falls to 0.1 or less.
    frog.isSprinting = in.sprint || (frog.isSprinting && stickLength > kStillSprinting);

    // The square of the stick, so that half a stick is a slow walk.
    float strength = std::min(LengthSquared(stick), 1.f);
    in.targetAnimatorSpeed = 1;
    // The threshold is held against the squared stick, so a sprint takes a stick of about 0.45 or
    // more. Playback then starts at 1.5 and gains 0.05 a second: 1.7 after 4 seconds, and at most
    // 2 from 10 seconds on.
    if (strength > kSprintStick && frog.isSprinting) {
      in.targetAnimatorSpeed = kSprintSpeed + Clamp(frog.sprintTime().Seconds() * kSprintSpeedGain, 0, kMostSprintGain);
      strength = 1;
    }
    // Half a stick has a strength of 0.25 and gives a move of length 0.5, while a full stick or a
    // sprint gives 2.
    in.move = direction * kFullMove * strength;
    in.stickMove = Vec3(stick.x, 0, stick.y);

    // The menu's state is read before ProcessMenu handles this call's input, so a press that
    // closes the menu is not also taken as a jump.
    if (MenuActive(player) && !strafeWalker) {
      in.jump = false;
      in.jumpHeld = false;
    } else {
      // A press is kept across calls until something clears it, so that it is not lost if the jump
      // is handled later. jumpHeld simply follows the button.
      in.jump = in.jump || actions.Jump.WasPressed();
      in.jumpHeld = actions.Jump.IsHeld();
    }
    ProcessMenu(player);
    in.attack = false;
  }

  /// Faces the frog the way that it lay, and puts it on its walking machine.
  static void Activate(Frog& frog, const Ref<zvAvatar>& avatar) {
    constexpr float kLookReach = 3;
    constexpr float kFaceDown = -0.3f;
    constexpr float kFaceUp = 0.3f;
    const Ref<zvRagdoll> ragdoll = frog.mapper ? frog.mapper->ragdoll : nullptr;
    const Ref<zvLimb> root = ragdoll ? ragdoll->rootLimb : nullptr;
    const Ref<zvLimb> head = ragdoll ? ragdoll->headLimb : nullptr;
    if (root && head && root->body() && head->body()) {
      const Vec3 toHead = head->body()->Position() - root->body()->Position();
      // The direction is levelled, so the LookAt target lies at the frog's own height and the frog
      // turns without tipping over. The length only sets how far off that target is.
      const Vec3 dir = Normalized(Vec3(toHead.x, 0, toHead.z)) * kLookReach;
      // This is -1 when the root limb faces straight down and 1 when it faces straight up. Between
      // -0.3 and 0.3, as when lying on a side, the frog keeps the heading that it has.
      const float lying = Dot(root->body()->Owner()->Forward(), kUp);
      const Ref<SceneObject> self = frog.Owner();
      // It gets up facing where its head lay when it lay on its belly, and away from there from its back.
      if (lying < kFaceDown) self->LookAt(self->Position() + dir, kUp);
      if (lying > kFaceUp) self->LookAt(self->Position() - dir, kUp);
    }
    if (const auto profile = avatar ? avatar->GetAnimatonControllerProfile() : nullptr) {
      frog.defaultAnimatorController =
          profile->GetRuntimeAnimatorControllerByStyle(zvIPACSAnimatorStyle::STANDING, avatar->animatorId());
    }
    if (const Ref<Animator> animator = frog.RigAnimator()) animator->SetMachine(frog.walkingController);
    frog.animatorState = zvWalkingAnimatorState::WALKING;
  }

  static void HandleFriction(Frog& frog) {
    // High friction keeps a frog that stands without input from sliding. Any move at all, or too
    // much distance to the ground, switches to zero friction so that the capsule does not catch on
    // surfaces.
    const bool holding = LengthSquared(frog.input().move) == 0 && frog.grounding.distance < frog.airborneThreshold;
    frog.capsuleScaler.SetPhysicMaterial(holding ? frog.highFrictionMaterial : frog.zeroFrictionMaterial);
  }

  static Ref<SceneObject> FeetLocation(Frog& frog) {
    return frog.capsuleScaler.baseLocation ? frog.capsuleScaler.baseLocation : frog.Owner();
  }

  /// The capsule for the walk or the air, and the machine for walking or strafing. False without an animator.
  static bool ChooseShapeAndMachine(Frog& frog) {
    const bool jumping = frog.jumpSettings.jumping;
    // Define ignores a shape that is already the target, so this can run on each update. The
    // jumping flag is checked as well as onGround, so the air shape also applies to a jump that
    // still counts as grounded.
    frog.capsuleScaler.Define(!frog.onGround || jumping ? frog.capsuleScaler.jumpSize : frog.capsuleScaler.fullSize,
                              false);
    // The blend is advanced before the animator is looked up, so the capsule keeps the right shape
    // even when this returns false.
    frog.capsuleScaler.Update();
    const Ref<Animator> animator = frog.RigAnimator();
    if (!frog.animatorController || !animator) {
      LogError("zvFROGWalkingAvatarController animator Controller not found");
      return false;
    }
    if (frog.walkInput().strafe && frog.onGround && !jumping) {
      animator->SetMachine(frog.strafeController);
      frog.animatorState = zvWalkingAnimatorState::STRAFE;
    } else {
      animator->SetMachine(frog.walkingController);
      frog.animatorState = zvWalkingAnimatorState::WALKING;
    }
    return true;
  }

  /// Feeds the animator. `strafeStep`, when given, decides the strafing playback speed.
  static void Animate(Frog& frog, float deltaTime, std::optional<float> strafeStep) {
    constexpr float kSettledSeconds = 0.2f;
    constexpr float kNearGround = 2;
    constexpr float kFullStick = 0.8f;
    constexpr float kTurnScale = -0.01f;
    constexpr float kAirborneRunShare = 0.25f;
    constexpr float kMoving = 0.01f;
    const Ref<Animator> animator = frog.RigAnimator();
    // The turn below is divided by deltaTime, so a step of zero must not get past here.
    if (!animator || deltaTime <= 0) return;
    const Ref<SceneObject> rig = frog.animatorController->Owner();
    const bool walking = frog.animatorState == zvWalkingAnimatorState::WALKING;
    const bool jumping = frog.jumpSettings.jumping;
    const AnimatorState state = animator->CurrentState(0);
    if (walking) {
      animator->SetBool(frog.ANIMATOR_ONGROUND, frog.onGround && !jumping);
      const Ref<RigidBody> body = frog.body();
      if (!state.Is("Grounded") && frog.standTime().Seconds() > kSettledSeconds &&
          frog.grounding.distance < kNearGround && Length(frog.walkInput().stickMove) > kFullStick && body &&
          body->Velocity().y < 0) {
        LogDebug("wants ragdoll from floor impact");
      }
    }
    // The angle is measured against the forward direction stored by the previous call. Before the
    // first one that is zero, which counts as no turn.
    const float angle = LengthSquared(frog.lastAnimatorForward) > 0
                            ? zvCalculate::GetAngleFromDirection(rig, Normalized(frog.lastAnimatorForward))
                            : 0;
    const float speed = frog.GetRunSpeed();
    if (walking) {
      // An angle of 5 with a turnSensitivity of 0.2 over 0.02 seconds gives 5 * 0.2 * -0.01 / 0.02
      // = -0.5. Dividing by the time makes this a rate, so it does not depend on the frame rate.
      const float turn = Clamp(angle * frog.turnSensitivity * kTurnScale / deltaTime, -1, 1);
      frog.animatorRunSpeed = state.Is("Jumping") || !frog.onGround ? speed * kAirborneRunShare : speed;
      const float current = animator->GetFloat(frog.ANIMATOR_TURN);
      // The parameter closes part of the gap each time: a turnSpeed of 10 over 0.02 seconds covers
      // a fifth of it. The clamp keeps a long frame from overshooting the target.
      animator->SetFloat(frog.ANIMATOR_TURN, current + (turn - current) * Clamp01(frog.turnSpeed * deltaTime));
      animator->SetFloat(frog.ANIMATOR_FORWARD, frog.animatorRunSpeed);
      animator->SetFloat(frog.ANIMATOR_GROUNDDISTANCE, frog.grounding.distance);
      animator->SetFloat(frog.ANIMATOR_VELOCITY_Y, frog.animatorVelocityY);
      animator->SetFloat(frog.ANIMATOR_AIRTIME, frog.onGround ? 0 : frog.airTime().Seconds());
    }
    animator->SetInt(frog.ANIMATOR_JUMPSTYLE, frog.requestedLandStyle);
    // Stored only after the angle has been taken, because otherwise the angle would always come
    // out as zero.
    frog.lastAnimatorForward = rig->Forward();
    const bool strafing = strafeStep && frog.animatorState == zvWalkingAnimatorState::STRAFE;
    const bool moving = strafing ? *strafeStep > kMoving : speed > kMoving;
    // Only a frog that moves on the ground plays at the sprint's faster rate. Standing still or in
    // the air it plays at 1.
    animator->speed = moving && frog.onGround ? frog.walkInput().targetAnimatorSpeed : 1;
    if (const Ref<GroundFitter> grounder = frog.animatorController->grounder()) {
      // The feet are fitted to the ground only while the frog stands on it, so that they are not
      // pulled toward the floor during a jump.
      grounder->SetEnabled(frog.onGround && !jumping);
    }
  }

  /// Moves the body by the stick where the animation does not, over `deltaTime`. Answers the clamped strafe step.
  static float Move(Frog& frog, float deltaTime) {
    const zvWalkInput& in = frog.walkInput();
    // This plain delta stands when the frog is neither strafing nor jumping, for instance when it
    // falls. Otherwise it is replaced below, and the returned step is no longer 0.
    Vec3 delta = in.move * frog.airSpeed * deltaTime;
    float step = 0;
    if (frog.animatorState == zvWalkingAnimatorState::STRAFE || frog.jumpSettings.jumping) {
      const float stick = Length(in.stickMove);
      const float reach = stick * in.strafeSpeed * kStrafeScale;
      float x = in.stickMove.x * in.strafeSpeed * kStrafeScale;
      float z = in.stickMove.z * in.strafeSpeed * kStrafeScale;
      // The machine is given only the stick's stronger axis, at the stick's full reach.
      if (reach > 0) {
        // A stick of (0.6, 0.8) at a strafeSpeed of 1 gives x = 1.5, z = 2 and a reach of 2.5, so
        // the machine gets x = 0 and z = 2.5. On a tie the sideways axis wins. The body itself
        // still moves along the stick's true direction.
        if (std::abs(x) >= std::abs(z)) {
          x = std::copysign(reach, x);
          z = 0;
        } else {
          z = std::copysign(reach, z);
          x = 0;
        }
      }
      if (const Ref<Animator> animator = frog.RigAnimator()) {
        animator->SetFloat(frog.ANIMATOR_MOVEMENT_X, x);
        animator->SetFloat(frog.ANIMATOR_MOVEMENT_Z, z);
      }
      // A full stick at a strafeSpeed of 0.7 gives a step of 0.35, which scales the movement and
      // is what Animate compares with its moving threshold.
      step = Clamp(stick * kHalfTravel * in.strafeSpeed, -in.strafeSpeed, in.strafeSpeed);
      delta = in.move * step * frog.airSpeed * deltaTime;
    }
    frog.nonAnimatedDeltaPositions.Add(delta);
    return step;
  }
};

using WalkingSteps = FrogSteps<zvFrogWalkingAvatarController>;
using StrafeSteps = FrogSteps<zvFrogStrafeWalkingAvatarController>;

}  // namespace

bool zvFrogWalkingAvatarController::animationControlsMovement() {
  // While strafing or off the ground the animation does not carry the body, and
  // UpdatePhysicsAnimator then moves it by the stick.
  return onGround && animatorState != zvWalkingAnimatorState::STRAFE;
}

void zvFrogWalkingAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  WalkingSteps::ReadInput(*this, player, minStrafeSpeed, maxStrafeSpeed, false);
}

void zvFrogWalkingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  WalkingSteps::Activate(*this, avatar);
}

void zvFrogWalkingAvatarController::HandleFriction() { WalkingSteps::HandleFriction(*this); }

Ref<SceneObject> zvFrogWalkingAvatarController::GetFeetLocation() { return WalkingSteps::FeetLocation(*this); }

void zvFrogWalkingAvatarController::UpdateAnimator() {
  // Without an animator the base update is skipped too.
  if (!WalkingSteps::ChooseShapeAndMachine(*this)) return;
  ProcessAnimator(animateDelta);
  Base::UpdateAnimator();
}

void zvFrogWalkingAvatarController::ProcessAnimator(float deltaTime) { WalkingSteps::Animate(*this, deltaTime, {}); }

void zvFrogWalkingAvatarController::UpdatePhysicsAnimator() {
  if (!animationControlsMovement()) ProcessAnimatorMovement();
}

void zvFrogWalkingAvatarController::ProcessAnimatorMovement() { WalkingSteps::Move(*this, physicsDelta); }

void zvFrogMovementAvatarController::Init() {
  if (inited) return;
  Base::Init();
  // Taken at once, so that the capsule does not visibly grow into its full size at the start.
  capsuleScaler.Define(capsuleScaler.fullSize, /*immediate=*/true);
}

void zvFrogMovementAvatarController::Reset() {
  // Stops ProcessLateUpdate from steering by the bot that was last handed in, until ProcessBot is
  // called again.
  solveBot = false;
  Base::Reset();
  capsuleScaler.Define(capsuleScaler.fullSize, /*immediate=*/true);
}

void zvFrogMovementAvatarController::SetUpAnimator() {
  zvAnimatedAvatarController::SetUpAnimator();
  if (animatorController && animatorController->grounder()) animatorController->grounder()->SetEnabled(true);
  updateKinematics = true;
}

void zvFrogMovementAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  solveBot = true;
  zvGroundedCharacterAvatarController::ProcessBot(bot);
  _bot = bot;
  SolveBot(bot);
}

void zvFrogMovementAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // The bot is solved again in each late update after ProcessBot, and before the base runs, so the
  // base works with a current direction and not one left from the last bot tick.
  if (solveBot) SolveBot(_bot);
  Base::ProcessLateUpdate(avatar);
}

void zvFrogMovementAvatarController::SolveBot(const Ref<zvBot>& bot) {
  if (bot && bot->IsNavigating()) {
    // This has to come first, because it writes the targetDestination and dot that
    // UpdateMovementInput reads.
    CheckNavigationComplete(bot);
    UpdateMovementInput();
    return;
  }
  // The old move would otherwise stay in the input and keep the frog walking after its navigation
  // ended.
  input().hasDestination = false;
  input().move = kZero;
  RequestStanding("Not navigating");
}

void zvFrogMovementAvatarController::UpdateMovementInput() {
  constexpr float kTurningSpeed = 0.2f;
  constexpr float kTurning = 0.1f;
  constexpr float kFullSpeed = 2;
  zvCharacterInput& in = input();
  // Facing the target gives a speed of 2, and a dot of 0.5 gives 1. Below 0.1 it creeps at 0.2
  // while it turns, and since 2 * 0.1 is also 0.2 there is no jump in speed at the threshold.
  in.move = Normalized(in.targetDestination - Owner()->Position()) *
            (in.dot < kTurning ? kTurningSpeed : kFullSpeed * in.dot);
}

void zvFrogMovementAvatarController::CheckNavigationComplete(const Ref<zvBot>& bot) {
  constexpr float kFarAway = 400;
  constexpr float kAttackReach = 2;
  constexpr float kStopReach = 1;
  constexpr float kFarFacing = 0.45f;
  constexpr float kLeastFacing = 0.5f;
  zvCharacterInput& in = input();
  in.targetDestination = bot->destination();
  const Vec3 to = in.targetDestination - Owner()->Position();
  const Vec3 forward = Owner()->Forward();
  // Facing is compared on the level, so a target above or below does not count as being turned
  // away. The distance below does include the height.
  in.dot = Dot(Normalized(Vec3(to.x, 0, to.z)), Normalized(Vec3(forward.x, 0, forward.z)));
  const float distance = Length(to);
  const Ref<zvAvatarEntity> entity = bot->avatar ? bot->avatar->avatarEntity() : nullptr;
  const bool predator = entity && entity->IsPredator();
  if (distance > kFarAway) {
    // The three cases exclude each other, and each only makes a request: the movement input is
    // still written afterwards in the same solve.
    RequestNavigation("navigation 8m from bot input");
  } else if (predator && distance < kAttackReach) {
    // A predator close to its target attacks, with a melee weapon if it has one. It is not asked
    // to stand here, however near it gets.
    if (propManager && propManager->HasMeleeWeapon()) {
      propManager->MeleeAttack();
    } else {
      RequestFight("fight from bot input");
    }
  } else if (!predator && distance < kStopReach && in.dot > kFarFacing * std::min(distance, 1.f) + kLeastFacing) {
    RequestStanding("stand from bot input");
  }
}

bool zvFrogStrafeWalkingAvatarController::animationControlsMovement() {
  return onGround && animatorState != zvWalkingAnimatorState::STRAFE;
}

void zvFrogStrafeWalkingAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kSlowStrafe = 0.7f;
  constexpr float kStrafe = 1;
  // The strafe speeds are fixed here, unlike the plain walker's, which come from its fields.
  StrafeSteps::ReadInput(*this, player, kSlowStrafe, kStrafe, true);
}

void zvFrogStrafeWalkingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  StrafeSteps::Activate(*this, avatar);
}

void zvFrogStrafeWalkingAvatarController::HandleFriction() { StrafeSteps::HandleFriction(*this); }

Ref<SceneObject> zvFrogStrafeWalkingAvatarController::GetFeetLocation() { return StrafeSteps::FeetLocation(*this); }

void zvFrogStrafeWalkingAvatarController::UpdateAnimator() {
  if (!StrafeSteps::ChooseShapeAndMachine(*this)) return;
  // Animation and movement in one step a frame, whatever moves the body.
  const float step = StrafeSteps::Move(*this, animateDelta);
  StrafeSteps::Animate(*this, animateDelta, step);
  Base::UpdateAnimator();
}

Ref<SceneObject> zvFrogExamineAvatarController::targetTransform() {
  return overrideHeadTransform ? overrideHeadTransform : zvAnimatedAvatarController::targetTransform();
}

void zvFrogExamineAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  zvGroundedCharacterAvatarController::ProcessInput(player);
  if (!player) return;
  zvWalkInput& in = walkInput();
  in.slow = player->Actions->Slow.IsHeld();
  in.strafe = false;
  in.sprint = false;
  isSprinting = false;
  in.movementSpeedFactor = 0;
  in.targetAnimatorSpeed = 1;
  // No move means that the frog stays where it is, while the stick is still passed on in
  // stickMove. Sprint, strafe and jump are cleared too, so that nothing carries over from walking.
  in.move = kZero;
  // The slow factor applies here whether or not Slow is held, so a full stick reads as 0.85.
  const Vec2 stick = player->Actions->Move.Value() * kSlowStick;
  in.stickMove = Vec3(stick.x, 0, stick.y);
  in.jump = false;
  in.jumpHeld = false;
  ProcessMenu(player);
  in.attack = false;
}

}  // namespace game
