/*
 * Walks agents over the navigation mesh, or straight at a target that lies off it. Each frame
 * zvAgent tests its own place on the mesh, lets the subclass choose a target in SetDestination,
 * asks the locomotion for a speed and heading, then updates the animation. In the styles that use
 * root motion, the movement comes back from the animation through RootMoved. Crowd agents also
 * depend on their generator, which hands out destinations and is told of deaths.
 */
#include "game/npc/creatures/mesh_agent.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/player/trackable.h"
#include "game/npc/creatures/agent_animator.h"
#include "game/npc/creatures/crowd_generation.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {

ZV_DESCRIBE(zvAgent, "zvNavigation") {
  ZV_FIELDS(navigationStyle, useAnimatorMove, seekTargetInterval, minChangeInterval, maxChangeInterval, requirePath);
}
ZV_DESCRIBE(zvAgentAnimal, "zvNavigation") {}
ZV_DESCRIBE(zvAgentCrowd, "zvNavigation") {
  ZV_FIELDS(objectParent, agentAnimator, reportRemoval);
  ZV_OPERATIONS(KillAgent, RemoveAgent, WarningPreparationShot, HitByExplosion, HitByBlade);
}

namespace {

/// Degrees to the right of ahead, as the agent's frame sees `direction`; written with 3.14159 as the walk was tuned.
float Heading(const SceneObject& object, const Vec3& direction, float scale) {
  // In the object's own frame (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90. The scale
  // multiplies both arguments, so a positive one leaves the angle as it is.
  const Vec3 local = Inverse(object.Rotation()) * direction;
  return std::atan2(local.x * scale, local.z * scale) * 180 / 3.14159f;
}

}  // namespace

// Walking over the mesh.

bool zvAgent::IsOnNavMesh(const Vec3& position) {
  return Navigation::Get().NearestPoint(position, kMeshReach).has_value();
}

void zvAgent::InitAgent() {
  _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ static_cast<uint64_t>(Serial()));
  body = Owner()->Get<RigidBody>();
  agent = Owner()->Get<NavigationAgent>();
  animator = Owner()->Get<Animator>();
  // The style decides useAnimatorMove, overwriting whatever the field was set to.
  switch (navigationStyle) {
    case zvNavigationStyle::PIG:
      useAnimatorMove = true;
      locomotion = std::make_shared<zvPigLocomotion>();
      break;
    case zvNavigationStyle::SKELETON:
      useAnimatorMove = true;
      locomotion = std::make_shared<zvSkeletonLocomotion>();
      break;
    case zvNavigationStyle::SNOWMAN:
      useAnimatorMove = false;
      locomotion = std::make_shared<zvSnowmanLocomotion>();
      break;
    default:
      useAnimatorMove = false;
      locomotion = std::make_shared<zvNavigation::zvLocomotion>();
      break;
  }
  locomotion->InitLocomotion(animator);
  // Root motion already turns the object, so the mesh agent must not turn it too.
  if (agent) agent->updateRotation = !useAnimatorMove;
  seekTargetInterval = _chance.Range(minChangeInterval, maxChangeInterval);
  // Backdated past the longest interval, so the first check for a target passes at once: with a
  // maximum of 4 s it lies 8 s back.
  lastSeekTarget = Clock::Now() - 2 * maxChangeInterval;
}

void zvAgent::Frame() {
  // Refreshed first, because both the choice of target and the walk below read it.
  isOnNavMesh = IsOnNavMesh(Owner()->Position());
  SetDestination();
  SetupAgentLocomotion();
  UpdateAnimation();
}

bool zvAgent::AgentDone() {
  if (!hasTarget) return true;
  if (!targetOnMesh) return targetDistance < kOffMeshArrival;
  // With its target on the mesh and itself off it, the agent still has to get back, however near
  // it is.
  if (!isOnNavMesh) return false;
  // The mesh agent finds its path at once, so none is ever pending.
  return AgentStopping();
}

bool zvAgent::AgentStopping() { return (agent && agent->RemainingDistance() <= 0) || targetDistance < kOnMeshArrival; }

void zvAgent::SetupAgentLocomotion() {
  if (!agent || !locomotion) return;
  const Vec3 at = Owner()->Position();
  if (!isOnNavMesh && targetOnMesh) {
    if (const auto spot = Navigation::Get().NearestPoint(at, kMeshReach)) {
      agent->Warp(*spot);
      if (!targetSet) targetSet = agent->SetDestination(targetPosition);
      isOnNavMesh = true;
      agent->updatePosition = true;
    }
  } else if (isOnNavMesh && !targetOnMesh) {
    // Clearing the flag makes the rest of the frame, FollowRootMotion included, treat it as off
    // the mesh. The next Frame tests the position afresh.
    isOnNavMesh = false;
    agent->updatePosition = false;
  }
  if (!isOnNavMesh) {
    agent->updatePosition = false;
    if (!AgentDone()) {
      // Measured again on each step of the straight walk, since AgentDone compares it with
      // kOffMeshArrival.
      targetDistance = Distance(at, targetPosition);
      locomotion->Do(kOffMeshSpeed, Heading(*Owner(), targetPosition - at, 5));
      return;
    }
  } else if (!AgentDone()) {
    const Vec3 wanted = agent->DesiredVelocity();
    locomotion->Do(Length(wanted), Heading(*Owner(), wanted, 1));
    return;
  }
  // Reached on every frame in which the agent is done, not just the first, so ArriveAtLocation
  // must bear repeated calls.
  locomotion->Do(0, 0);
  ArriveAtLocation();
}

void zvAgent::RootMoved(const RootMotion& motion) {
  if (useAnimatorMove) ProcessAnimatorMove(motion);
}

void zvAgent::FollowRootMotion(const RootMotion& motion) {
  const float seconds = motion.seconds;
  // The step's length divides the movement below, so an empty step is dropped.
  if (seconds <= 0) return;
  const Quat turned = motion.rotation * Owner()->Rotation();
  if (isOnNavMesh) {
    // The mesh agent takes a velocity, not a step: 0.05 m in 0.02 s becomes 2.5 m a second.
    if (agent) agent->SetVelocity(motion.translation / seconds);
    Owner()->SetRotation(turned);
  } else if (body && !body->IsKinematic()) {
    // Spin picked up from contacts is cleared so that only the animation turns the body. Its
    // vertical velocity is kept below, so falling goes on undisturbed.
    body->SetAngularVelocity(kZero);
    body->SetRotation(turned);
    body->SetVelocity({motion.translation.x / seconds, body->Velocity().y, motion.translation.z / seconds});
  } else {
    Owner()->SetPosition(Owner()->Position() + motion.translation);
    Owner()->SetRotation(turned);
  }
}

void zvAgent::Move(const Vec3& positionDelta, const Quat& rotationDelta) {
  if (!body) {
    Owner()->SetPosition(Owner()->Position() + positionDelta);
    Owner()->SetRotation(rotationDelta * Owner()->Rotation());
    return;
  }
  if (body->IsKinematic()) return;
  body->SetRotation(rotationDelta * body->Rotation());
  const float seconds = Clock::Delta();
  if (seconds > 0) body->SetVelocity(positionDelta / seconds);
}

bool zvAgent::PutTargetOnMesh() {
  const auto spot = Navigation::Get().NearestPoint(targetPosition, kMeshReach);
  // On failure targetPosition stays untouched, and the straight walk heads for it.
  if (!spot) return false;
  targetPosition = *spot;
  return true;
}

// An animal follows its target.

void zvAgentAnimal::SetDestination() {
  const float now = Clock::Now();
  if (now - lastSeekTarget > seekTargetInterval) {
    hasTarget = false;
    seekTargetInterval = _chance.Range(3.0f, 6.0f);
    lastSeekTarget = now;
  }
  if (!hasTarget || !target) return;
  // Read anew each frame because the target may move. The distance is taken before PutTargetOnMesh
  // shifts the position, so it is measured to the target itself.
  targetPosition = target->GetTrackingPosition();
  targetDistance = Distance(Owner()->Position(), targetPosition);
  targetSet = true;
  targetOnMesh = PutTargetOnMesh();
  if (targetOnMesh && isOnNavMesh && agent) agent->SetDestination(targetPosition);
}

// A crowd agent.

void zvAgentCrowd::InitAgent() {
  lastRangeCheck = Clock::Now();
  // Runs before the rest because it creates the locomotion, the mesh agent reference and the
  // random stream used below.
  zvAgent::InitAgent();
  locomotion->SetAnimationRoot(objectParent);
  if (!agentAnimator) agentAnimator = Owner()->Get<zvAgentAnimator>();
  if (agentAnimator) {
    agentAnimator->SetAgent(agent);
    hasAgentAnimator = true;
  }
  // Undoes the base's choice for root motion styles: the mesh agent turns crowd members in every
  // style.
  if (agent) agent->updateRotation = true;
  SetDestination();
}

void zvAgentCrowd::SetDestination() {
  const float now = Clock::Now();
  // Both conditions must hold: an agent still on its way keeps its target however long it takes,
  // and one that arrives early waits out the interval, which counts from the last choice.
  if (!AgentDone() || now - lastSeekTarget <= seekTargetInterval) return;
  hasTarget = false;
  bool taken = false;
  if (crowdGeneration) {
    targetPosition = crowdGeneration->GetDestination();
    hasTarget = true;
    targetDistance = Distance(Owner()->Position(), targetPosition);
    taken = true;
  } else {
    LogInfo("cround generation not found ");
  }
  seekTargetInterval = _chance.Range(minChangeInterval, maxChangeInterval);
  // Restarted even without a generator, so the message above comes once an interval and not every
  // frame.
  lastSeekTarget = now;
  if (!taken) return;
  if (!PutTargetOnMesh()) {
    targetOnMesh = false;  // it steers straight at it
    return;
  }
  targetSet = false;
  targetOnMesh = true;
  if (!isOnNavMesh || !agent) return;
  if (hasAgentAnimator && agentAnimator) agentAnimator->GotNewTarget(targetPosition);
  if (agent->SetDestination(targetPosition)) {
    firstTime = false;
  } else {
    LogInfo("INVALID PATH");
  }
  // Set even when the path was refused, so the same target is not handed over again.
  targetSet = true;
}

void zvAgentCrowd::ArriveAtLocation() {
  if (hasAgentAnimator && agentAnimator) agentAnimator->ArriveAtLocation();
}

void zvAgentCrowd::UpdateAnimation() {
  if (hasAgentAnimator && agentAnimator) agentAnimator->UpdateAnimation();
}

void zvAgentCrowd::CollisionBegan(const Collision& collision) {
  if (!collision.body || collision.body->IsKinematic()) return;
  // Prey fells it at any speed and whatever reportRemoval says. Other bodies need both that flag
  // and more than 4 m a second.
  if (zvLimbDetection::IsPrey(collision.body)) return KillAgent();
  if (Length(collision.relativeVelocity) > kFellingSpeed && reportRemoval) KillAgent();
}

void zvAgentCrowd::HitByExplosion() {
  if (reportRemoval) KillAgent();
}

void zvAgentCrowd::KillAgent() {
  // Several hits may arrive before the object goes inactive; the first alone plays the collapse
  // and counts.
  if (std::exchange(isKilled, true)) return;
  if (hasAgentAnimator && agentAnimator) agentAnimator->Collapse();
  RemoveAgent();
  // Comes last, so that the collapse and the report run while the object is still active.
  Owner()->SetActive(false);
}

void zvAgentCrowd::RemoveAgent() {
  // With reportRemoval off the death is not counted, and the generator goes on holding the agent's
  // place in the crowd.
  if (reportRemoval && crowdGeneration) crowdGeneration->RemoveAgent(crowdId);
}

}  // namespace game
