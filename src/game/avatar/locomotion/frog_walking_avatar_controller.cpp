#include "game/avatar/locomotion/frog_walking_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/ipacs_animation_controller_profile.h"
#include "game/body/ragdoll.h"
#include "game/core/calculate.h"
#include "game/players/player.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/wraps/rigs/rig_animator_controller.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvFrogWalkingAvatarController, "zvIPACS") { ZV_FIELDS(minStrafeSpeed, maxStrafeSpeed); }
ZV_DESCRIBE(zvFrogExamineAvatarController, "zvIPACS") { ZV_FIELDS(overrideHeadTransform); }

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

}  // namespace

bool zvFrogWalkingAvatarController::animationControlsMovement() {
  return onGround && animatorState != zvWalkingAnimatorState::STRAFE;
}

void zvFrogWalkingAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kStillSprinting = 0.1f;
  constexpr float kSprintStick = 0.2f;
  constexpr float kSprintSpeed = 1.5f;
  constexpr float kSprintSpeedGain = 0.05f;  // A second.
  constexpr float kMostSprintGain = 0.5f;
  constexpr float kFullMove = 2;
  zvGroundedCharacterAvatarController::ProcessInput(player);
  if (!player) return;
  const zvPlayerActions& actions = *player->Actions;
  zvWalkInput& in = walkInput();
  in.slow = actions.Slow.IsHeld();
  in.strafe = actions.Strafe.IsHeld();
  in.sprint = actions.Sprint.IsHeld() && !in.strafe && !in.slow;
  if (!isSprinting && in.sprint) sprintTime().Restart();

  const bool slowMode = actions.Zoom.Value() > kHalfTravel || in.slow;
  in.strafeSpeed = slowMode ? minStrafeSpeed : maxStrafeSpeed;
  const Vec2 stick = actions.Move.Value() * (slowMode ? kSlowStick : 1.f);
  in.movementSpeedFactor = Length(stick);
  const Vec3 direction = Normalized(in.camForward * stick.y + in.camRight * stick.x);
  isSprinting = in.sprint || (isSprinting && in.movementSpeedFactor > kStillSprinting);

  // The square of the stick, so that half a stick is a slow walk.
  float strength = std::min(LengthSquared(stick), 1.f);
  in.targetAnimatorSpeed = 1;
  if (strength > kSprintStick && isSprinting) {
    in.targetAnimatorSpeed = kSprintSpeed + Clamp(sprintTime().Seconds() * kSprintSpeedGain, 0, kMostSprintGain);
    strength = 1;
  }
  in.move = direction * kFullMove * strength;
  in.stickMove = Vec3(stick.x, 0, stick.y);

  if (MenuActive(player)) {
    in.jump = false;
    in.jumpHeld = false;
  } else {
    in.jump = in.jump || actions.Jump.WasPressed();
    in.jumpHeld = actions.Jump.IsHeld();
  }
  ProcessMenu(player);
  in.attack = false;
}

void zvFrogWalkingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  constexpr float kLookReach = 3;
  constexpr float kFaceDown = -0.3f;
  constexpr float kFaceUp = 0.3f;
  Base::ActivateControls(avatar);
  const Ref<zvRagdoll> ragdoll = mapper ? mapper->ragdoll : nullptr;
  const Ref<zvLimb> root = ragdoll ? ragdoll->rootLimb : nullptr;
  const Ref<zvLimb> head = ragdoll ? ragdoll->headLimb : nullptr;
  if (root && head && root->body() && head->body()) {
    const Vec3 toHead = head->body()->Position() - root->body()->Position();
    const Vec3 dir = Normalized(Vec3(toHead.x, 0, toHead.z)) * kLookReach;
    const float lying = Dot(root->body()->Owner()->Forward(), kUp);
    // It gets up facing where its head lay when it lay on its belly, and away from there from its back.
    if (lying < kFaceDown) Owner()->LookAt(Owner()->Position() + dir, kUp);
    if (lying > kFaceUp) Owner()->LookAt(Owner()->Position() - dir, kUp);
  }
  if (const auto profile = avatar ? avatar->GetAnimatonControllerProfile() : nullptr) {
    defaultAnimatorController =
        profile->GetRuntimeAnimatorControllerByStyle(zvIPACSAnimatorStyle::STANDING, avatar->animatorId());
  }
  if (const Ref<Animator> animator = RigAnimator()) animator->SetMachine(walkingController);
  animatorState = zvWalkingAnimatorState::WALKING;
}

void zvFrogWalkingAvatarController::HandleFriction() {
  const bool holding = LengthSquared(input().move) == 0 && grounding.distance < airborneThreshold;
  capsuleScaler.SetPhysicMaterial(holding ? highFrictionMaterial : zeroFrictionMaterial);
}

Ref<SceneObject> zvFrogWalkingAvatarController::GetFeetLocation() {
  return capsuleScaler.baseLocation ? capsuleScaler.baseLocation : Owner();
}

void zvFrogWalkingAvatarController::ChooseShapeAndMachine() {
  const bool jumping = jumpSettings.jumping;
  capsuleScaler.Define(!onGround || jumping ? capsuleScaler.jumpSize : capsuleScaler.fullSize, false);
  capsuleScaler.Update();
  const Ref<Animator> animator = RigAnimator();
  if (!animator) return;
  if (walkInput().strafe && onGround && !jumping) {
    animator->SetMachine(strafeController);
    animatorState = zvWalkingAnimatorState::STRAFE;
  } else {
    animator->SetMachine(walkingController);
    animatorState = zvWalkingAnimatorState::WALKING;
  }
}

void zvFrogWalkingAvatarController::UpdateAnimator() {
  ChooseShapeAndMachine();
  if (!animatorController || !RigAnimator()) {
    LogError("zvFROGWalkingAvatarController animator Controller not found");
    return;
  }
  ProcessAnimator(animateDelta);
  Base::UpdateAnimator();
}

void zvFrogWalkingAvatarController::ProcessAnimator(float deltaTime) {
  constexpr float kSettledSeconds = 0.2f;
  constexpr float kNearGround = 2;
  constexpr float kFullStick = 0.8f;
  constexpr float kTurnScale = -0.01f;
  constexpr float kAirborneRunShare = 0.25f;
  constexpr float kMoving = 0.01f;
  const Ref<Animator> animator = RigAnimator();
  if (!animator || deltaTime <= 0) return;
  const Ref<SceneObject> rig = animatorController->Owner();
  const bool walking = animatorState == zvWalkingAnimatorState::WALKING;
  const bool jumping = jumpSettings.jumping;
  const AnimatorState state = animator->CurrentState(0);
  if (walking) {
    animator->SetBool(ANIMATOR_ONGROUND, onGround && !jumping);
    if (!state.Is("Grounded") && _standTime->Seconds() > kSettledSeconds && grounding.distance < kNearGround &&
        Length(walkInput().stickMove) > kFullStick && body() && _body->Velocity().y < 0) {
      LogDebug("wants ragdoll from floor impact");
    }
  }
  const float angle = LengthSquared(lastAnimatorForward) > 0
                          ? zvCalculate::GetAngleFromDirection(rig, Normalized(lastAnimatorForward))
                          : 0;
  const float speed = GetRunSpeed();
  if (walking) {
    const float turn = Clamp(angle * turnSensitivity * kTurnScale / deltaTime, -1, 1);
    animatorRunSpeed = state.Is("Jumping") || !onGround ? speed * kAirborneRunShare : speed;
    const float current = animator->GetFloat(ANIMATOR_TURN);
    animator->SetFloat(ANIMATOR_TURN, current + (turn - current) * Clamp01(turnSpeed * deltaTime));
    animator->SetFloat(ANIMATOR_FORWARD, animatorRunSpeed);
    animator->SetFloat(ANIMATOR_GROUNDDISTANCE, grounding.distance);
    animator->SetFloat(ANIMATOR_VELOCITY_Y, animatorVelocityY);
    animator->SetFloat(ANIMATOR_AIRTIME, onGround ? 0 : _airTime->Seconds());
  }
  animator->SetInt(ANIMATOR_JUMPSTYLE, requestedLandStyle);
  lastAnimatorForward = rig->Forward();
  animator->speed = speed > kMoving && onGround ? walkInput().targetAnimatorSpeed : 1;
  if (const Ref<GroundFitter> grounder = animatorController->grounder()) grounder->SetEnabled(onGround && !jumping);
}

void zvFrogWalkingAvatarController::UpdatePhysicsAnimator() {
  if (!animationControlsMovement()) ProcessAnimatorMovement();
}

void zvFrogWalkingAvatarController::ProcessAnimatorMovement() {
  const zvWalkInput& in = walkInput();
  Vec3 delta = in.move * airSpeed * physicsDelta;
  if (animatorState == zvWalkingAnimatorState::STRAFE || jumpSettings.jumping) {
    const float stick = Length(in.stickMove);
    const float reach = stick * in.strafeSpeed * kStrafeScale;
    float x = in.stickMove.x * in.strafeSpeed * kStrafeScale;
    float z = in.stickMove.z * in.strafeSpeed * kStrafeScale;
    // The machine is given only the stick's stronger axis, at the stick's full reach.
    if (reach > 0) {
      if (std::abs(x) >= std::abs(z)) {
        x = std::copysign(reach, x);
        z = 0;
      } else {
        z = std::copysign(reach, z);
        x = 0;
      }
    }
    if (const Ref<Animator> animator = RigAnimator()) {
      animator->SetFloat(ANIMATOR_MOVEMENT_X, x);
      animator->SetFloat(ANIMATOR_MOVEMENT_Z, z);
    }
    const float step = Clamp(stick * kHalfTravel * in.strafeSpeed, -in.strafeSpeed, in.strafeSpeed);
    delta = in.move * step * airSpeed * physicsDelta;
  }
  nonAnimatedDeltaPositions.Add(delta);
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
  in.move = kZero;
  const Vec2 stick = player->Actions->Move.Value() * kSlowStick;
  in.stickMove = Vec3(stick.x, 0, stick.y);
  in.jump = false;
  in.jumpHeld = false;
  ProcessMenu(player);
  in.attack = false;
}

}  // namespace game
