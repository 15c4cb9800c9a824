/*
 * Drives a bot's avatar through a navigation agent: each bot update passes the destination to the
 * agent, then asks for standing, asks for walking or reports arrival, depending on the agent's
 * state. The level of detail decides how much of the body, IK, animation and collision handling
 * stays active. When the avatar's object is about to be moved from outside, the agent is switched
 * off and a flag is raised, and the next bot update switches it on again. Activation and
 * deactivation bracket the subscription to those move events.
 */
#include "game/avatar/locomotion/navigation_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_animation_controller_profile.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/core/objects/object.h"
#include "game/mechanics/travel/teleport_data.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/npc/bots/navigation_agent.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_animator_controller.h"

namespace game {

ZV_DESCRIBE(zvNavigationAvatarController, "zvIPACS") { ZV_FIELDS(alwaysUpdateNavigationAnimation, useToggleRb); }

namespace {

constexpr int kFarthestNear = 1;      ///< Levels of detail at which it still animates, collides and is knocked over.
constexpr int kFarthestFullBody = 1;  ///< Below 2, the full-body IK runs.

}  // namespace

// A failed lookup is not remembered, so each later call tries again; callers have to cope with
// null. Init runs once, when the agent is found.
Ref<zvNavigationAgent> zvNavigationAvatarController::navigation() {
  if (!_navigation) {
    _navigation = Get<zvNavigationAgent>();
    if (_navigation) _navigation->Init();
  }
  return _navigation;
}

Ref<NavigationAgent> zvNavigationAvatarController::MeshAgent() {
  const Ref<zvNavigationAgent> own = navigation();
  return own ? own->agent : nullptr;
}

Ref<SceneObject> zvNavigationAvatarController::targetTransform() {
  const Ref<zvNavigationAgent> own = navigation();
  return own ? own->Owner() : Owner();
}

// Follows the agent rather than the owner when there is one: an agent at (3, 0, 5) gives (3, 0.75,
// 5).
Vec3 zvNavigationAvatarController::GetCorePosition() {
  const Ref<NavigationAgent> agent = MeshAgent();
  return (agent ? agent->Position() : Owner()->Position()) + kUp * kCoreHeight;
}

void zvNavigationAvatarController::Reset() { zvGroundedAvatarController::Reset(); }

bool zvNavigationAvatarController::CanTeleport(const zvTeleportData& data) { return data.allowNavAgents; }

bool zvNavigationAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  if (!zvGroundedAvatarController::CanChangeFrom(from)) return false;
  // The agent is placed where the outgoing controller stands, after the base has agreed to the
  // change; otherwise it would set off from wherever it was last left.
  if (const Ref<NavigationAgent> agent = MeshAgent(); agent && from) {
    agent->Owner()->SetPosition(from->Owner()->Position());
    agent->Owner()->SetRotation(from->Owner()->Rotation());
  }
  return true;
}

void zvNavigationAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  zvGroundedAvatarController::ActivateControls(avatar);
  // The object is remembered so that DeactivateControls unsubscribes from this same one, whatever
  // avatar it is passed.
  _subscribed = avatar ? avatar->obj() : nullptr;
  if (_subscribed) {
    _subscribed->OnPrepareMoveObject.Add(this, &Self::PrepareMoveObject);
    _subscribed->OnPostMoveObject.Add(this, &Self::PostMoveObject);
  }
}

void zvNavigationAvatarController::DeactivateControls(const Ref<zvAvatar>& avatar) {
  if (_subscribed) {
    _subscribed->OnPrepareMoveObject.Remove(this, &Self::PrepareMoveObject);
    _subscribed->OnPostMoveObject.Remove(this, &Self::PostMoveObject);
    _subscribed = nullptr;
  }
  if (const Ref<NavigationAgent> agent = MeshAgent()) agent->SetStopped(true);
  zvGroundedAvatarController::DeactivateControls(avatar);
}

// First half of a handshake: the agent stays off while the object is moved, and forceRetarget
// makes the next ProcessBot reset the bot's thoughts and switch the agent on again.
void zvNavigationAvatarController::PrepareMoveObject() {
  LogInfo("Attempt to reset agent here ");
  if (const Ref<NavigationAgent> agent = MeshAgent()) agent->SetEnabled(false);
  forceRetarget = true;
  // The id is -1 until ProcessBot has seen a bot, so there is nothing to reset before that.
  if (botId >= 0) zvBotManager::ResetBotThoughts(botId);
}

// Leaves out the base version, since the agent and not the physics step moves this avatar; the
// hook and the ragdoll velocity are still served.
void zvNavigationAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  OnProcessPhysics(avatar);
  ApplyRagdollTargetVelocity(Clock::kStep);
}

void zvNavigationAvatarController::ApplyRagdollTargetVelocity(float deltaTime) {
  const Ref<NavigationAgent> agent = MeshAgent();
  // Without an agent or a positive step, the previous target velocity stays.
  if (agent && deltaTime > 0) targetRagdollVelocity = agent->Velocity() / deltaTime;
}

void zvNavigationAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  if (const Ref<zvNavigationAgent> own = navigation()) {
    // Mesh links are processed at every level of detail, while the animation update below stops
    // beyond level 1 unless alwaysUpdateNavigationAnimation is set.
    own->ProcessMeshLinks();
    if (LODStatus <= kFarthestNear || alwaysUpdateNavigationAnimation) own->UpdateNavigationAnimation();
  }
  if (iKController) iKController->OnUpdate();
  zvGroundedAvatarController::ProcessUpdate(avatar);
}

void zvNavigationAvatarController::SetUpAnimator() {
  zvGroundedAvatarController::SetUpAnimator();
  GatherAnimatorProfile();
}

// Passes the rig's locomotion and the profile's default controller to the navigation agent. A
// missing piece is logged and does not end the method: without a profile, the earlier default
// controller is what gets passed on.
void zvNavigationAvatarController::GatherAnimatorProfile() {
  const Ref<zvAvatar> avatar = controllerManager ? controllerManager->avatar() : nullptr;
  const auto profile = avatar ? avatar->GetAnimatonControllerProfile() : nullptr;
  if (profile) {
    defaultAnimatorController =
        profile->GetRuntimeAnimatorControllerByStyle(zvIPACSAnimatorStyle::LOCOMOTION, avatar->animatorId());
  } else {
    LogError("NO ANIMATOR PROFILE Collected ");
  }
  const Ref<zvNavigationAgent> own = navigation();
  if (rigManager) animatorController = rigManager->GetAnimatorControllerForRig(mainRig);
  if (animatorController && own) {
    own->SetLocomotion(animatorController->locomotion, defaultAnimatorController);
  } else {
    LogError("did not search for navigation ");
  }
  // Runs even when the locomotion could not be set above.
  if (own) own->ResetAgent();
}

void zvNavigationAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool /*useTransition*/) {
  zvGroundedAvatarController::SetRigManager(manager, true);
  if (rigManager) {
    // The level is recomputed before it is read, so that the new rig does not start from an
    // outdated one. Without a rig manager, the stored level is applied again.
    rigManager->ProcessLOD();
    LODStatus = rigManager->GetLODStatus();
  }
  UpdateLODStatus(LODStatus);
}

void zvNavigationAvatarController::UpdateIKTargets() {
  if (iKController) UpdatePropIKTargets();
  zvGroundedAvatarController::UpdateIKTargets();
}

void zvNavigationAvatarController::UpdateLODStatus(int level) {
  LODStatus = level;
  if (useToggleRb) {
    // With useToggleRb on, the body is saved and destroyed beyond level 1 and rebuilt from the
    // backup on return. Going from 1 to 2 removes it and going back to 1 restores it; a move
    // between 0 and 1 changes nothing here.
    if (const Ref<RigidBody> own = Get<RigidBody>(); own && level > kFarthestNear) {
      if (!rigidbodyBackup) rigidbodyBackup.emplace();
      rigidbodyBackup->BackUp(own);
      Destroy(own);
      // The cached reference would otherwise still point to the destroyed body.
      _body = nullptr;
    } else if (!own && rigidbodyBackup && level <= kFarthestNear) {
      rigidbodyBackup->ApplyRb(Owner());
      _body = nullptr;
    }
  }
  if (const Ref<RigidBody> own = Get<RigidBody>()) {
    // The agent moves the avatar, so forces and gravity must not. Collisions are detected at level
    // 0 alone.
    own->SetKinematic(true);
    own->SetDetectCollisions(level == 0);
    own->useGravity = false;
  } else {
    LogError("No body for navigation controller ");
  }
  if (iKController && iKController->ik()) iKController->ik()->SetEnabled(level <= kFarthestFullBody);
  const Ref<Animator> animator = RigAnimator();
  if (!animator) return;
  switch (level) {
    case 0:
    case 1:
      animator->Owner()->SetActive(true);
      animator->culling = Animator::Culling::AlwaysAnimate;
      animator->SetEnabled(true);
      // Level 0 animates in step with physics and level 1 per frame; the other cases leave the
      // update mode as it was.
      animator->updateMode = level == 0 ? Animator::UpdateMode::PhysicsStep : Animator::UpdateMode::Frame;
      break;
    case 2:
      animator->Owner()->SetActive(true);
      animator->culling = Animator::Culling::SkipPose;
      animator->SetEnabled(true);
      break;
    // Takes level 3 and beyond, and any negative level as well.
    default:
      animator->Owner()->SetActive(false);
      animator->culling = Animator::Culling::SkipPose;
      animator->SetEnabled(false);
      break;
  }
}

void zvNavigationAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  if (!bot) return LogError("Null BOT in ProcessBot Navigation Avatar COntroller");
  // Kept for PrepareMoveObject, which is called without a bot.
  botId = bot->identity;
  // Second half of the handshake begun in PrepareMoveObject: the old plan is dropped before the
  // agent is enabled, so it does not resume toward the old goal.
  if (forceRetarget) {
    LogError("BOT Resettting thought");
    bot->ResetThoughts();
    if (const Ref<NavigationAgent> agent = MeshAgent()) agent->SetEnabled(true);
    forceRetarget = false;
  }
  OnProcessBot(bot);
  const Ref<zvAvatarEntity> entity = bot->avatarEntity();
  const bool predator = entity && entity->IsPredator();
  if (!bot->IsNavigating()) return;
  const Ref<zvNavigationAgent> own = navigation();
  if (!own) return;
  // Off the mesh the agent gets no destination. The stop applies to every bot, and the predator
  // test affects just the log entry.
  if (!own->agentOnNavMesh()) {
    own->StopNavigating();
    if (predator && standTime().Seconds() > kPredatorOffMesh)
      LogError("Stoped using navigation because not on Nav Mesh");
    return;
  }
  const Vec3 destination = bot->destination();
  own->SetDestination(destination);
  // Asked after SetDestination, so this catches a destination the agent did not take up.
  if (!own->isNavigating()) return RequestStanding("Not navigating");
  const Vec3 root = Owner()->Position();
  // The distance is squared and includes height: an offset of (3, 1, 4) gives 26, under 36, and
  // its height of 1 is under 4, so the hunter walks. Exactly 6 metres away does not qualify.
  // Returning here also skips the arrival report below.
  if (predator && bot->hasActiveTarget() && LengthSquared(destination - root) < kHuntWalkRange &&
      std::abs(destination.y - root.y) < kHuntWalkHeight) {
    return RequestWalking("nav to walking");
  }
  if (own->AgentDone()) {
    // Navigation is stopped before the bot hears of its arrival, so whatever the bot decides in
    // response is not cancelled by this stop.
    own->StopNavigating();
    bot->DestinationReached(own->agent->Position(), true);
  }
}

void zvNavigationAvatarController::ProcessCreatureCollision(const zvAvatarCollisionData& collision) {
  if (LODStatus <= kFarthestNear) zvGroundedAvatarController::ProcessCreatureCollision(collision);
}

void zvNavigationAvatarController::ProcessVehicleCollision(const zvAvatarCollisionData& collision) {
  // Set on every collision because the level may have changed since the last one: 20 at level 0
  // and 50 farther out. Unlike creature and body collisions, which are dropped beyond level 1,
  // vehicle collisions reach the base at every level.
  vehicleThreshold = LODStatus == 0 ? kNearVehicleThreshold : kFarVehicleThreshold;
  zvGroundedAvatarController::ProcessVehicleCollision(collision);
}

void zvNavigationAvatarController::ProcessBodyCollision(const zvAvatarCollisionData& collision) {
  if (LODStatus <= kFarthestNear) zvGroundedAvatarController::ProcessBodyCollision(collision);
}

}  // namespace game
