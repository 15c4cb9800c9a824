/*
 * Steers a body along the walkable mesh and feeds its speed and heading to the gait of its rig.
 * SetDestination snaps a wanted point to the mesh and starts the agent; UpdateNavigationAnimation
 * then picks the animation machine, and while the agent walks UpdateLocomotion slows it by how far
 * the body faces off its path, drives the gait and turns the body. Both sides share
 * desiredAnimationVelocity: root motion or the gait writes it, and the agent takes its length as
 * speed when animationOverrideMovement is set. SetLocomotion has to come first, since
 * UpdateNavigationAnimation does nothing without a locomotion.
 */
#include "game/npc/bots/navigation_agent.h"

#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/animation/root_motion.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"

namespace game {

ZV_DESCRIBE(zvLocomotion, "zvMEDS.locomotion") { ZV_FIELDS(mainController); }
ZV_DESCRIBE(zvLocomotionWalking, "zvMEDS.locomotion") {
  ZV_FIELDS(m_AnguarSpeedDampTime, m_DirectionResponseTime, debugInfo);
}
ZV_DESCRIBE(zvLocomotionPigWalking, "zvMEDS.locomotion") { ZV_FIELDS(movementSpeed); }
ZV_DESCRIBE(zvLocomotionAlligator, "zvMEDS.locomotion") { ZV_FIELDS(movementSpeed); }
ZV_DESCRIBE(zvLocomotionSnowman, "zvMEDS.locomotion") { ZV_FIELDS(movementSpeed, snowmanAnimation); }
ZV_DESCRIBE(zvLocomotionTemplate, "zvMEDS.locomotion") {}
ZV_DESCRIBE(zvBouncer, "zvMEDS.locomotion") { ZV_FIELDS(t, bounceStrength); }
ZV_DESCRIBE(zvSnowmanAnimation, "zvMEDS.locomotion") { ZV_FIELDS(root, bouncers); }
ZV_DESCRIBE(zvNavigationTarget, "zvMEDS") { ZV_FIELDS(navigationTargetType); }
ZV_DESCRIBE(zvNavigationAgent, "zvMEDS") {
  ZV_FIELDS(locomotionAnimationController, standingAnimationController, agent, animationOverrideMovement, minSpeed,
            maxSpeed);
}

namespace {

constexpr float kPinLow = 0.9f;
constexpr float kPinHigh = 1.1f;
constexpr float kStill = 0.00001f;
constexpr float kSideways = 90;  ///< Degrees off the path at which the body no longer moves.
// Pi itself, not pi over 180: the conversions between degrees and radians below pair it with their
// own 180.
constexpr float kPi180 = 3.14159f;
// Below kSideways on purpose or not, the two overlap: between 45 and 90 degrees the body still
// moves, at half speed or less, while it turns.
constexpr float kTurnOnSpot = 45;  ///< Degrees off the path from which the body turns where it stands.

const char* Truth(bool value) { return value ? "True" : "False"; }

}  // namespace

// Locomotion.

Ref<Animator> zvLocomotion::animator() {
  // Looked up on first use and kept; while none is found, each call looks again.
  if (!_animator) _animator = Get<Animator>();
  return _animator;
}

// Both bounds are exclusive: 1.05 becomes 0.9, while 1.2 passes unchanged.
float zvLocomotion::Pinned(float value) { return value > kPinLow && value < kPinHigh ? kPinLow : value; }

// For gaits whose Do leaves desiredAnimationVelocity alone, such as the walk and the pig's trot,
// this is what gives the agent a speed under animationOverrideMovement.
void zvLocomotion::RootMoved(const RootMotion& motion) { desiredAnimationVelocity = motion.Velocity(); }

void zvLocomotionWalking::InitLocomotion() {
  if (const Ref<Animator> own = animator()) own->SetMachine(mainController);
}

void zvLocomotionWalking::Do(float speed, float direction, bool /*inIdle*/) {
  const Ref<Animator> own = animator();
  if (!own) return;
  const AnimatorState state = own->CurrentState(0);
  const bool transition = own->IsInTransition(0);
  bool idle = state.Is("Locomotion.Idle");
  const bool turning = state.Is("Locomotion.TurnOnSpot") || state.Is("Locomotion.PlantNTurnLeft") ||
                       state.Is("Locomotion.PlantNTurnRight");
  const bool walkRun = state.Is("Locomotion.WalkRun");
  if (debugInfo) LogInfo("IDLE :{} inturn:{} inWalkRun:{}", Truth(idle), Truth(turning), Truth(walkRun));
  if (!walkRun && !turning) idle = true;
  const float delta = Clock::Delta();
  // Speed is eased only within WalkRun; in other states it is set at once, so a start or a stop is
  // not delayed by damping.
  own->SetFloat("Speed", speed, walkRun && !idle ? kSpeedDampTime : 0, delta);
  // Turns the angle into the rate that would close it within the response time: 45 degrees over
  // 0.2 seconds gives 225 degrees a second.
  own->SetFloat("AngularSpeed", direction / m_DirectionResponseTime, walkRun || transition ? m_AnguarSpeedDampTime : 0,
                delta);
  // During a turn or a transition the huge damp time all but freezes Direction, so the turn keeps
  // the angle it began with although the real angle shrinks.
  own->SetFloat("Direction", direction, !turning && !transition ? kDirectionDampTime : kHeldDampTime, delta);
}

void zvLocomotionPigWalking::InitLocomotion() {
  if (const Ref<Animator> own = animator()) own->SetMachine(mainController);
  desiredAnimationVelocity = Owner()->Forward() * 0.0f;
}

void zvLocomotionPigWalking::Do(float speed, float /*direction*/, bool /*inIdle*/) {
  if (const Ref<Animator> own = animator()) own->SetFloat("Forward", Pinned(movementSpeed * speed));
}

void zvLocomotionAlligator::InitLocomotion() {
  if (const Ref<Animator> own = animator()) own->SetMachine(mainController);
  desiredAnimationVelocity = Owner()->Forward() * 0.0f;
}

void zvLocomotionAlligator::Do(float speed, float /*direction*/, bool /*inIdle*/) {
  // Twice the asked speed at a movementSpeed of 1: 1.5 gives a velocity 3 long. The animator gets
  // the value without the doubling.
  desiredAnimationVelocity = Owner()->Forward() * speed * movementSpeed * 2.0f;
  if (const Ref<Animator> own = animator()) own->SetFloat("Speed", Pinned(movementSpeed * speed));
}

void zvLocomotionSnowman::InitLocomotion() { desiredAnimationVelocity = Owner()->Forward() * currentSpeed; }

void zvLocomotionSnowman::Do(float speed, float /*direction*/, bool /*inIdle*/) {
  currentSpeed = speed;
  desiredAnimationVelocity = Owner()->Forward() * speed * movementSpeed * 2.0f;
  if (snowmanAnimation) snowmanAnimation->UpdateSpeed(speed);
}

void zvSnowmanAnimation::Init() {
  // The rest points are measured once, from wherever the parts stand at the first Animate, so
  // nothing may have displaced them before then. A root assigned later does not cause a new
  // measurement.
  if (std::exchange(inited, true)) return;
  bounceHeight = RandomRange(kLeastBounce, kMostBounce);
  for (zvBouncer& bouncer : bouncers) {
    if (bouncer.t && root) bouncer.localPos = Inverse(root->Rotation()) * (bouncer.t->Position() - root->Position());
  }
}

void zvSnowmanAnimation::Animate() {
  Init();
  if (!root) return;
  // The phase runs from 0 to 180 degrees in half a second and starts over, so the sine never goes
  // negative and parts only rise. At 0.25 seconds the phase is 90 and the lift is the full
  // bounceHeight.
  const float phase = std::fmod(_bounceTime.Seconds() * 360.0f, 180.0f);
  const float lift = bounceHeight * std::sin(phase * kPi180 / 180.0f);
  for (const zvBouncer& bouncer : bouncers) {
    if (!bouncer.t) continue;
    // Each position is rebuilt from the rest point rather than added to the last one, so hops do
    // not drift and the parts follow the root as it moves and rotates.
    const Vec3 rest = root->Position() + root->Rotation() * bouncer.localPos;
    bouncer.t->SetPosition(rest + root->Up() * lift * bouncer.bounceStrength);
  }
}

void zvSnowmanAnimation::UpdateSpeed(float speed) {
  currentSpeed = speed;
  Animate();
}

Vec3 zvNavigationTarget::targetLocation() {
  if (std::exchange(firstSet, false)) _targetLocation = Owner()->Position();
  return _targetLocation;
}

// The agent.

void zvNavigationAgent::Init() {
  if (!agent) agent = Get<NavigationAgent>();
  // Starting from its own position means that a first destination within about 1.4 metres is not
  // walked to unless ResetAgent was called.
  targetLocation = Owner()->Position();
  if (agent) agent->speed = RandomRange(minSpeed, maxSpeed);
}

void zvNavigationAgent::SetLocomotion(const Ref<zvLocomotion>& newLocomotion, const Ref<AnimationMachine>& controller) {
  // A null controller keeps the previous one, which is still handed to the new gait. A null gait
  // keeps the old gait, though the controller may already have been replaced.
  if (controller) {
    locomotionAnimationController = controller;
  } else {
    LogInfo("_locomotionAnimationController NOT RECIEVED ");
  }
  if (!newLocomotion) return LogInfo("locomotion requested and not found ");
  locomotion = newLocomotion;
  // Must precede InitLocomotion, where the gaits that use an animator load mainController into it.
  locomotion->mainController = locomotionAnimationController;
  locomotion->InitLocomotion();
}

bool zvNavigationAgent::isNavigating() {
  if (!_isNavigating) return false;
  // This query also updates the flag: StopNavigating halts just the agent, and the flag drops here
  // the next time someone asks.
  if (agent && agent->IsStopped()) _isNavigating = false;
  return _isNavigating;
}

void zvNavigationAgent::SetNavigating(bool navigating) {
  if (agent) agent->SetStopped(!navigating);
  _isNavigating = navigating;
}

void zvNavigationAgent::SetDestination(const Vec3& position) {
  const Vec3 previous = targetLocation;
  // The force flag is used up by this one call, even if no walkable point is found.
  const bool forced = std::exchange(forceNavUpdate, false);
  targetLocation = position;
  if (!forced && LengthSquared(position - previous) <= kLeastRetarget) return;
  // Also the null check for the agent used below, since agentOnNavMesh is false without one.
  if (!agentOnNavMesh()) return SetNavigating(false);
  const std::optional<Vec3> walkable =
      Navigation::Get().NearestPoint(position + kMeshSearchRise * kUp, kMeshSearchRange);
  if (walkable && agent->SetDestination(*walkable)) {
    SetNavigating(true);
  } else {
    LogInfo("targetLocation - NOT ON NAVMESH ...FLYING? {} {} {}", position.x, position.y, position.z);
    SetNavigating(false);
  }
}

void zvNavigationAgent::StopNavigating() {
  if (!agent) return LogError("null agent told to stop ");
  if (agent->IsOnMesh()) agent->SetStopped(true);
}

// Compares distance alone and does not ask whether a walk is under way, unlike AgentRange.
bool zvNavigationAgent::AgentDone() { return agent && agent->RemainingDistance() <= agent->stoppingDistance; }

bool zvNavigationAgent::AgentRange(float distance) {
  return isNavigating() && agentOnNavMesh() && agent->RemainingDistance() < distance;
}

bool zvNavigationAgent::agentOnNavMesh() { return agent && agent->IsOnMesh(); }

// The agent's destination is the point snapped to the mesh, so it can differ from targetLocation.
Vec3 zvNavigationAgent::viewTarget() { return agent ? agent->Destination() : targetLocation; }

void zvNavigationAgent::ProcessMeshLinks() {
  if (agent && agent->IsOnLink()) agent->CompleteLink();
}

void zvNavigationAgent::UpdateNavigationAnimation() {
  if (!locomotion) return;
  const Ref<Animator> animator = locomotion->animator();
  if (isNavigating()) {
    // The machine is set just when it differs, so repeated calls do not assign it again. While
    // standing, the gait's Do is not called, and without a standing controller the current machine
    // stays.
    if (animator && locomotionAnimationController && animator->Machine() != locomotionAnimationController) {
      animator->SetMachine(locomotionAnimationController);
    }
    UpdateLocomotion();
  } else if (animator && standingAnimationController && animator->Machine() != standingAnimationController) {
    animator->SetMachine(standingAnimationController);
  }
}

void zvNavigationAgent::UpdateLocomotion() {
  if (!agent || !agent->IsEnabled()) return;
  const Vec3 desired = agent->DesiredVelocity();
  const Vec3 local = Inverse(Owner()->Rotation()) * desired;
  // In the body's own space, 0 is straight ahead, 90 is right and -90 is left; a zero velocity
  // gives 0.
  const float direction = std::atan2(local.x, local.z) * 180.0f / kPi180;
  // Speed falls off linearly with the angle: full at 0 degrees, half at 45, none from 90 on.
  const float factor = std::clamp(1 - std::abs(direction) / kSideways, 0.0f, 1.0f);
  if (animationOverrideMovement && locomotion) {
    // The path gives the heading and the animation gives the pace. Do runs further down, so a gait
    // that sets its own velocity contributes the value from its previous call. The kStill test
    // avoids normalizing a zero vector.
    const Vec3 heading = Length(desired) <= kStill ? Vec3(0) : Normalized(desired);
    agent->SetVelocity(heading * factor * Length(locomotion->desiredAnimationVelocity));
  } else {
    agent->SetVelocity(desired * factor);
  }
  if (!locomotion) return LogError("issue - no locomotion");
  locomotion->Do(Length(desired), direction, false);
  TurnOnSpot(desired, direction);
}

void zvNavigationAgent::TurnOnSpot(const Vec3& desired, float direction) {
  // A body facing away from its path gets no speed, so it turns toward the path by itself, as fast as its agent may:
  // our walks carry no turn in their root motion.
  if (LengthSquared(desired) <= kStill * kStill || std::abs(direction) < kTurnOnSpot) return;
  // Caps the step per call: at 120 degrees a second and a 0.02 second frame, a body 90 degrees off
  // turns 2.4 degrees. Clamping to both signs keeps left turns negative and prevents overshooting
  // the path.
  const float most = agent->angularSpeed * Clock::Delta();
  const float turn = std::clamp(direction, -most, most);
  Owner()->SetRotation(AngleAxis(turn, kUp) * Owner()->Rotation());
}

}  // namespace game
