/*
 * Keeps an avatar on the spot, either rising from where its ragdoll lay or going straight to an
 * idle animation. ActivateControls picks between the two and records the choice in animatorState;
 * ProcessUpdate moves REVIVE on to STANDING once the get-up has played, and ProcessIK waits for
 * that. LODStatus gates much of the rest: at 2 and above, movement, idle styles and creature and
 * body bumps are skipped. Animation machines come from the avatar's profile where it has one,
 * otherwise the fields keep what they hold.
 */
#include "game/avatar/locomotion/standing_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/ipacs_animation_controller_profile.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/body/ragdoll.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/object.h"
#include "game/npc/bots/bot.h"
#include "game/wraps/rigs/rig_animator_controller.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvStandingAvatarController, "zvIPACS") {
  ZV_FIELDS(standingAnimatorPosition, standUpController, velocityToRagdoll, standCheckRadius, standCheckHeight,
            allowProps, allowReviveAnimation, styleChangeInterval);
}

ZV_DESCRIBE(zvWaitingAvatarController, "zvIPACS") {}

namespace {

/// How a fallen body lies, from its root's forward: beyond these it is on its belly or its back.
constexpr float kFaceDown = -0.3f;
// The dot product with up is the sine of the tilt, so 0.3 is about 17 degrees. A body tilted less
// than that either way lies on its side and gets no get-up animation.
constexpr float kFaceUp = 0.3f;
constexpr float kBackStandup = 1;
constexpr float kBellyStandup = 2;

}  // namespace

void zvStandingAvatarController::Init() {
  if (inited) return;
  Base::Init();
  input().change = false;
}

// Falls through to the plain standing machine whenever the get-up can't be used: revival not
// allowed, no mapper, a ragdoll lacking its root or head body, or a body lying on its side. Only a
// get-up returns early.
void zvStandingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Reset();
  zvAnimatedAvatarController::ActivateControls(avatar);
  const Ref<Animator> animator = RigAnimator();
  const auto profile = avatar ? avatar->GetAnimatonControllerProfile() : nullptr;
  if (mapper && allowReviveAnimation) {
    mapper->StartMapping(rigManager);
    const Ref<zvRagdoll> ragdoll = mapper->ragdoll;
    const Ref<zvLimb> root = ragdoll ? ragdoll->rootLimb : nullptr;
    const Ref<zvLimb> head = ragdoll ? ragdoll->headLimb : nullptr;
    if (!root || !head || !root->body() || !head->body()) {
      LogError("Attempt to use StandUp failed - normal mapped.ragdoll");
    } else {
      constexpr float kLookReach = 3;
      const float lying = Dot(root->body()->Owner()->Forward(), kUp);
      const Vec3 toHead = head->GetPosition() - root->GetPosition();
      // Flattened so that the look target is level with the owner and LookAt turns it without
      // tipping it. A head offset of (0.6, 0.2, 0.8) becomes (0.6, 0, 0.8), then (1.8, 0, 2.4).
      const Vec3 dir = Normalized(Vec3(toHead.x, 0, toHead.z)) * kLookReach;
      float standup = 0;
      if (lying < kFaceDown) {
        Owner()->LookAt(Owner()->Position() + dir);
        standup = kBellyStandup;
      } else if (lying > kFaceUp) {
        // A body on its back rises facing its feet, hence the minus; one on its belly rises facing
        // the way its head points.
        Owner()->LookAt(Owner()->Position() - dir);
        standup = kBackStandup;
      }
      if (standup > 0) {
        // Without a profile the get-up uses whatever standUpController already holds.
        if (profile) {
          standUpController =
              profile->GetRuntimeAnimatorControllerByStyle(zvIPACSAnimatorStyle::REVIVING, avatar->animatorId());
        }
        if (animator) {
          animator->SetMachine(standUpController);
          animatorState = zvStandingAnimatorState::REVIVE;
          animator->SetFloat("standup", standup);
        }
        return;
      }
    }
  }
  if (!animator) return;
  if (profile) {
    defaultAnimatorController =
        profile->GetRuntimeAnimatorControllerByStyle(zvIPACSAnimatorStyle::STANDING, avatar->animatorId());
  }
  animator->SetMachine(defaultAnimatorController);
  animatorState = zvStandingAnimatorState::STANDING;
}

void zvStandingAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  input().change = false;
  Base::SetRigManager(manager, useTransition);
}

// Only a collider whose body belongs to another object blocks the change. Colliders without a
// rigid body, or with one that no object claims, are passed over, as are the avatar's own limbs.
// If the avatar's own object can't be found, each hit is logged and skipped, so the change is
// allowed.
bool zvStandingAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  if (!Base::CanChangeFrom(from)) return false;
  const Vec3 core = GetCorePosition();
  const Ref<zvAvatar> avatar = controllerManager ? controllerManager->avatar() : nullptr;
  const Ref<zvObject> own = avatar ? avatar->obj() : nullptr;
  for (const Ref<Collider>& collider : OverlapCapsule(core, core + kUp * standCheckHeight, standCheckRadius)) {
    const Ref<RigidBody> otherBody = collider->AttachedBody();
    const Ref<zvObject> other = otherBody ? zvObject::FindzvObjectForBody(otherBody) : nullptr;
    if (!other) continue;
    if (!own) {
      LogError("cannot find own obj on stand up test.. ");
      continue;
    }
    if (other != own) return false;
  }
  return true;
}

// Handing over to navigation doesn't end the call: the idle style and OnProcessBot still run on
// this controller once more.
void zvStandingAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  if (bot && bot->IsNavigating() && controllerManager) {
    controllerManager->SetActiveController(kNavigationController);
  }
  if (IsNear()) ProcessStanding();
  OnProcessBot(bot);
}

void zvStandingAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player)) {
    if (const auto focus = lookAtFocus()) focus->cameraFocus = camera->Owner()->Position();
  }
  OnProcessInput(player);
}

void zvStandingAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  if (IsNear()) {
    const Ref<Animator> animator = RigAnimator();
    // The get-up machine has to reach a state called "Standing" on layer 0, or the avatar stays in
    // REVIVE and ProcessIK stays off. At a far level of detail the check waits until the avatar is
    // near again.
    if (animatorState == zvStandingAnimatorState::REVIVE && animator && animator->CurrentState(0).Is("Standing")) {
      animator->SetMachine(defaultAnimatorController);
      animatorState = zvStandingAnimatorState::STANDING;
    }
    if (allowIK && iKController) iKController->OnUpdate();
    // The whole velocity counts, falling included. At the default limit of 2, (1.5, 0, 2) has
    // length 2.5 and knocks the avatar over, while a speed of exactly 2 doesn't.
    if (body() && Length(_body->Velocity()) > velocityToRagdoll) RequestRagdoll("Velocity vs CREATURE");
  }
  UpdateAnimatorPosition();
  OnProcessUpdate(avatar);
}

void zvStandingAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  OnProcessPhysics(avatar);
  ApplyRagdollTargetVelocity(Clock::kStep);
}

void zvStandingAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // Assigned anew on each late update, so a value written to animatorPosition elsewhere lasts only
  // until the next one.
  animatorPosition = standingAnimatorPosition;
  zvAnimatedAvatarController::ProcessLateUpdate(avatar);
  CheckSubmerged();
  ProcessIK();
  updateKinematics = true;
}

void zvStandingAvatarController::UpdatePropFramework() {
  if (allowProps) Base::UpdatePropFramework();
}

void zvStandingAvatarController::ApplyMovement(float deltaTime) {
  if (IsNear()) Base::ApplyMovement(deltaTime);
}

// Only bots take their settings from the profile; a player's avatar, or a bot without a profile,
// keeps the field values. The watch restarts so that the time before this setup doesn't count
// toward the first style change.
void zvStandingAvatarController::GatherAnimatorProfile() {
  const Ref<zvAvatar> avatar = controllerManager ? controllerManager->avatar() : nullptr;
  if (!avatar || !avatar->IsBot()) return;
  const auto profile = avatar->GetAnimatonControllerProfile();
  if (!profile) {
    LogDebug("NO ANIMATOR PROFILE");
    return;
  }
  standStyleCounts = profile->standCount;
  _styleChangeTime->Restart();
  allowReviveAnimation = profile->useRevive();
  allowLocomotion = profile->useLocomotion();
  allowAttack = profile->useAttack();
  defaultAnimatorController =
      profile->GetRuntimeAnimatorControllerByStyle(zvIPACSAnimatorStyle::STANDING, avatar->animatorId());
  if (allowReviveAnimation) {
    standUpController =
        profile->GetRuntimeAnimatorControllerByStyle(zvIPACSAnimatorStyle::REVIVING, avatar->animatorId());
  }
}

// The profile is read first, so defaultAnimatorController and the allow flags are in place before
// the base sets up the animator. The current level of detail is then applied again, and the random
// cycle offset keeps avatars that share an idle from moving in step.
void zvStandingAvatarController::SetUpAnimator() {
  GatherAnimatorProfile();
  zvAnimatedAvatarController::SetUpAnimator();
  UpdateLODStatus(LODStatus);
  if (const Ref<Animator> animator = RigAnimator(); animator && useCycleOffset) {
    animator->SetFloat("cycleoffset", RandomValue());
  }
}

void zvStandingAvatarController::UpdateIKTargets() { UpdatePropIKTargets(); }

void zvStandingAvatarController::ProcessIK() {
  // IK is held back during the get-up, so it can't bend the limbs away from that animation.
  if (animatorState == zvStandingAnimatorState::STANDING && allowIK) zvAnimatedAvatarController::ProcessIK();
}

void zvStandingAvatarController::ProcessCreatureCollision(const zvAvatarCollisionData& collision) {
  constexpr float kSettlingSeconds = 1;
  if (IsNear() && standTime().Seconds() > kSettlingSeconds) Base::ProcessCreatureCollision(collision);
}

void zvStandingAvatarController::ProcessVehicleCollision(const zvAvatarCollisionData& collision) {
  constexpr float kNearThreshold = 3;
  constexpr float kFarThreshold = 50;
  // Set again on each collision because the level of detail may have changed since the last one.
  // It has to come before the base handler for this bump to be judged by it.
  vehicleThreshold = IsNear() ? kNearThreshold : kFarThreshold;
  Base::ProcessVehicleCollision(collision);
}

void zvStandingAvatarController::ProcessBodyCollision(const zvAvatarCollisionData& collision) {
  if (IsNear()) Base::ProcessBodyCollision(collision);
}

// Needs at least two styles to choose from. The first change comes after the initial
// styleChangeInterval, and each later one after a fresh draw between 5 and 15 seconds. The draw
// ignores the style now playing, so the same one may come up again.
void zvStandingAvatarController::ProcessStanding() {
  constexpr float kShortestInterval = 5;
  constexpr float kLongestInterval = 15;
  if (standStyleCounts < 2 || _styleChangeTime->Seconds() <= styleChangeInterval) return;
  if (const Ref<Animator> animator = RigAnimator()) animator->SetInt("StandStyle", RandomRange(0, standStyleCounts));
  styleChangeInterval = RandomRange(kShortestInterval, kLongestInterval);
  _styleChangeTime->Restart();
}

void zvWaitingAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  Base::ProcessPhysics(avatar);
  ApplyRagdollTargetVelocity(Clock::kStep);
}

void zvWaitingAvatarController::SetUpAnimator() {
  Base::SetUpAnimator();
  if (const Ref<Animator> animator = RigAnimator(); animator && useCycleOffset) {
    animator->SetFloat("cycleoffset", RandomValue());
  }
}

}  // namespace game
