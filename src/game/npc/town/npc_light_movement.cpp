// The movement step and the animator of a town NPC frog.
#include <algorithm>
#include <cmath>

#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/npc/town/egg_timer.h"
#include "game/npc/town/npc_body_parts.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_event_manager.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_customizer.h"

namespace game {

namespace {

constexpr int kUpperBody = 1;
// A style that the standing machine lacks, or the one it already plays, is let go after this many seconds.
constexpr float kMostSecondsToTakeAStyle = 2;

}  // namespace

float zvNPCLightController::StepSeconds() const { return useSimplePhysics ? Clock::Delta() : Clock::kStep; }

// NPCUpdate and NPCFixedUpdate share UpdateMovement between them: useSimplePhysics lets just one
// of them through, and each first puts the body in the kinematic state that its mode needs.
void zvNPCLightController::NPCUpdate() {
  if (isRagdoll || !useSimplePhysics) return;
  if (!body) body = Get<RigidBody>();
  if (!body) return;
  body->SetKinematic(true);
  UpdateMovement();
}

void zvNPCLightController::NPCFixedUpdate() {
  if (isRagdoll || useSimplePhysics) return;
  if (!body) body = Get<RigidBody>();
  if (!body) return;
  body->SetKinematic(false);
  UpdateMovement();
  // An airborne step leaves UpdateMovement early with the turn still set, so it is cleared here.
  if (!onGround) turnSpeed = 0;
}

// Chooses a heading, eases turnSpeed and runSpeed toward it, then probes the ground. The two
// speeds reach the animator through UpdateAnimatorVariables as "Turn" and "Forward".
void zvNPCLightController::UpdateMovement() {
  const float dt = StepSeconds();
  // The step is a divisor below, so a frame without any time must stop here.
  if (dt <= 0) return;
  const Ref<SceneObject> self = Owner();
  const Vec3 f = self->Forward();
  float s = zvNPCCostumeOrganizor::GetInstance()->GetRunSpeed(NPCType);
  // The egg hat triples the speed up to 1.5: 0.3 becomes 0.9, while 0.8 would be 2.4 and is held
  // at 1.5. A type faster than 1.5 is slowed to it.
  if (customizer && customizer->GetAccessoriesManager() &&
      customizer->GetAccessoriesManager()->HasAccessory("hatTarget", "egghat"))
    s = std::min(3 * s, 1.5f);
  // Unseen and far from every player: kinematic, and the animator rests until it is seen again.
  if (checkMeshRender && !checkMeshRender->IsRenderableObject() && !playerInRange) {
    SetPhysicsMode(true);
    if (animator) {
      animator->updateMode = Animator::UpdateMode::Frame;
      animator->SetMachine(nullptr);
    }
    return;
  }
  // The machine was taken away while the frog was out of sight. The settings may lower the
  // upper-body layer, so the zombie pose has to be raised after them.
  if (animator && !animator->Machine()) {
    animator->SetMachine(animationController);
    UpdateAnimationSettings();
    if (NPCType == zvNPCFrogType::ZOMBIE) GoZombie();
  }
  // An active chase or flight follows its subject, so the position is read anew each step.
  if (currentFrogAction && currentFrogAction->isActive) {
    if (currentFrogAction->actionType == zvFrogActionType::CHASE) movementTarget = currentFrogAction->GetPosition();
    if (currentFrogAction->actionType == zvFrogActionType::FLEE) fearPosition = currentFrogAction->GetPosition();
  }
  const Vec3 here = self->Position();
  Vec3 d = f;
  const bool moving = isMoving();
  // Flight outranks a movement target. With neither, the speeds keep their last values.
  bool steer = true;
  if (isRunningAway)
    d = here - fearPosition;
  else if (moving)
    d = movementTarget - here;
  else
    steer = false;
  const float length = Length(d);
  // A frog exactly on its target gets a zero vector instead of a division by zero; its heading is
  // then 0 and its runSpeed 0.
  d = length > 1e-5f ? d / length : Vec3(0);
  if (steer) {
    // Maps the heading error to -1..1. With a step of 0.02 s each degree counts 0.1, so 5 degrees
    // to the left give -0.5 and anything past 10 degrees is a full turn.
    const float tau = std::clamp(GetAngleFromForward(d) * 0.002f / dt, -1.0f, 1.0f);
    const float c = animator ? animator->GetFloat("Turn") : Degrees(std::atan2(f.x, f.z));
    // At 0.02 s this closes a tenth of the gap; the clamp keeps a step longer than 0.2 s from
    // overshooting.
    turnSpeed = c + (tau - c) * std::clamp(5 * dt, 0.0f, 1.0f);
    // Speed builds up slowly: about 3.3 seconds close roughly two thirds of the gap to the type's
    // speed.
    desiredSpeed += dt * 0.3f * (s - desiredSpeed);
    // Speed scales with how well it faces its heading: half at 60 degrees off, none from 90
    // degrees on, so it turns before it walks.
    const float along = Dot(d, f);
    runSpeed = along > 0 ? along * desiredSpeed : 0;
  }
  groundNormal = kUp;
  Vec3 groundVelocity{0};
  // Simple physics makes no ground probe and takes the ground as present and level.
  if (useSimplePhysics) {
    onGround = true;
  } else {
    const float radius = avatarCapsule ? avatarCapsule->Radius() * 0.8f : 0.25f;
    // The probe starts a metre up, so that ground at the feet is ahead of it, and ignores the
    // frog's own body. Its radius is narrower than the capsule's, which keeps it off a wall that
    // the capsule just touches.
    const auto hit = CastSphere(here + kUp, radius, -kUp, 20, layerMask, QueryTriggers::Ignore, {body, self});
    if (!hit) {
      onGround = false;
      return;
    }
    // The added 1 makes up for the start a metre up. With the defaults the limit is 1 + 1 - 0.1 =
    // 1.9, and ground farther off than that makes the frog fall over.
    if (hit->distance > fallHeight + 1 - groundHeight) {
      onGround = false;
      Collapse();
      return;
    }
    groundNormal = hit->normal;
    // The velocity at the point of contact includes the ground's spin, so a turning platform
    // counts too. Ground without a body stays at zero.
    if (hit->body) groundVelocity = hit->body->PointVelocity(hit->point);
    onGround = true;
  }
  Quat target = kIdentity;
  if (Length(d) >= 1) target = LookRotation(d, groundNormal);
  const Quat current = body ? body->Rotation() : self->Rotation();
  const Quat r = RotateTowards(current, target, turnSpeed * dt);
  if (onGround) {
    fallDist = 0;
  } else if (animator) {
    if (body) body->SetRotation(body->Rotation() * animator->LastMotion().rotation);
  } else if (!useSimplePhysics && body) {
    MoveRot(body, Vec3(0), r);
  }
  // Closes 6 percent of the gap in a 0.02 s step, so stepping on or off a moving platform doesn't
  // jerk the frog. Move and MoveCharacter add the horizontal part.
  platformVelocity += (groundVelocity - platformVelocity) * std::clamp(3 * dt, 0.0f, 1.0f);
}

float zvNPCLightController::GetAngleFromForward(const Vec3& worldDirection) const {
  // Height plays no part: a local (1, 0, 1) gives 45 degrees and (-1, 0, 0) gives -90.
  const Vec3 local = Owner()->DirectionToLocal(worldDirection);
  return Degrees(std::atan2(local.x, local.z));
}

// Callers pass the reversed velocity, so climbing makes the angle to the normal smaller than 90.
// With the defaults, a level push up a 60 degree slope gives an angle of 30, t = 10 / 35 and a
// factor of about 0.71; from 85 degrees it is 0. Level or downhill movement gives 1.
float zvNPCLightController::GetSlopeDamper(const Vec3& velocity, const Vec3& normal) const {
  const float a = Length(velocity) * Length(normal) < 1e-15f ? 0 : Angle(velocity, normal);
  const float t = (90 - a - slopeStartAngle) / (slopeEndAngle - slopeStartAngle);
  return t < 0 ? 1 : 1 - std::min(t, 1.0f);
}

void zvNPCLightController::MoveRot(const Ref<RigidBody>& rigidBody, const Vec3& displacement, const Quat& rotation) {
  if (!rigidBody) return;
  rigidBody->SetRotation(rigidBody->Rotation() * rotation);
  // A kinematic body is moved by position; a dynamic one needs a velocity, so 0.04 m in a 0.02 s
  // step becomes 2 m/s.
  if (rigidBody->IsKinematic())
    rigidBody->MovePosition(rigidBody->Position() + displacement);
  else
    rigidBody->SetVelocity(displacement / StepSeconds());
}

void zvNPCLightController::Move(const Ref<RigidBody>& rigidBody, const Vec3& displacement) {
  if (!rigidBody) return;
  const float before = rigidBody->Position().y;
  if (rigidBody->IsKinematic())
    rigidBody->MovePosition(rigidBody->Position() + displacement);
  else
    rigidBody->SetVelocity(displacement / StepSeconds());
  // Counts descent only: a displacement of -0.3 adds 0.3, a rise adds nothing. UpdateMovement
  // clears the sum on the ground.
  fallDist += std::max(before - (before + displacement.y), 0.0f);
}

void zvNPCLightController::Move(const Vec3& displacement, const Quat& rotation) {
  if (!body || body->IsKinematic()) return;
  const float dt = StepSeconds();
  body->SetRotation(body->Rotation() * rotation);
  Vec3 v = displacement / dt + Vec3(platformVelocity.x, 0, platformVelocity.z);
  // The vertical speed is the body's own, so gravity keeps working; on the ground the cap stops a
  // bump from throwing the frog upward.
  v.y = onGround ? std::min(body->Velocity().y, 1.0f) : body->Velocity().y;
  body->SetVelocity(v);
  const float goal = onGround ? GetSlopeDamper(-displacement / dt, groundNormal) : 1;
  // "Forward" is multiplied by this factor, so a steep climb gradually shortens the walk. In the
  // air it eases back to 1.
  forwardMlp += (goal - forwardMlp) * std::clamp(5 * dt, 0.0f, 1.0f);
}

void zvNPCLightController::MoveCharacter(const Vec3& displacement, const Quat& rotation) {
  if (!body || body->IsKinematic()) return;
  const float dt = StepSeconds();
  body->SetRotation(body->Rotation() * rotation);
  Vec3 v = displacement / dt + Vec3(platformVelocity.x, 0, platformVelocity.z);
  // A rising displacement is tilted to the ground, but the next line replaces the vertical part,
  // so only the horizontal effect of the tilt remains.
  if (displacement.y > 0) v = FromToRotation(kUp, groundNormal) * v;
  v.y = onGround ? std::min(body->Velocity().y, 3.0f) : body->Velocity().y;
  body->SetVelocity(v);
  const float goal = onGround ? GetSlopeDamper(-displacement / dt, groundNormal) : 1;
  forwardMlp += (goal - forwardMlp) * std::clamp(5 * dt, 0.0f, 1.0f);
}

void zvNPCLightController::CheckPhysicsMode() {
  // A player in range calls for full physics; the mode is set only when the two disagree.
  if (playerInRange == !useSimplePhysics) return;
  SetPhysicsMode(!playerInRange);
}

// The animator.

void zvNPCLightController::SetAnimatorMachine(const Ref<AnimationMachine>& machine) {
  if (animator && animator->Machine() != machine) animator->SetMachine(machine);
}

void zvNPCLightController::SetLayerWeight(float weight) {
  if (animator && animator->LayerCount() > 1) animator->SetLayerWeight(kUpperBody, weight);
}

// Each call takes one branch: no machine, a change in the fallen state, standing idle, or the
// moving machine. The fallen state goes out alone, before any change of machine.
void zvNPCLightController::UpdateAnimatorVariables() {
  if (!animator) return;
  if (!animator->Machine()) {
    // Without a machine nothing can play, so the frog is put at rest and a pending fall is
    // dropped.
    runSpeed = 0;
    turnSpeed = 0;
    onGround = true;
    fallen = false;
    return;
  }
  if (lastFallen != fallen) {
    // A machine given back after none starts on its feet with "fallen" clear: the stand-up it waited for is over.
    if (lastFallen && animator->GetBool("fallen") && !animator->CurrentState(0).Is("froglayer.standUp")) return;
    animator->SetBool("fallen", fallen);
    lastFallen = fallen;
    return;
  }
  const float now = Clock::Now();
  const bool moving = isMoving();
  // For three seconds after standing up the moving machine stays on. A raised upper-body pose also
  // holds off the standing machine.
  if (!moving && !usingUpperBody && now - reviveTime > 3) {
    SetAnimatorMachine(standingAnimationController);
    // The state that the standing layer plays, or is on its way to.
    const AnimatorState heading = animator->IsInTransition() ? animator->NextState() : animator->CurrentState();
    if (standStyle != 0) {
      animator->SetInt("StandStyle", standStyle);
      // Remembered so that a later frame can tell a newly entered state from the one it was
      // already in.
      standStyleFrom = heading.name;
      lastStandAnimTime = now;
      standAnimInterval = _chance.Range(5.0f, 20.0f);
      standStyle = 0;
      return;
    }
    // A style played once is taken back only when the animator has turned to it: the animator steps with physics, so
    // a frame may pass without a look at it, and during a blend it looks at none.
    const bool taken = !heading.name.empty() && !heading.Is("Idle") && heading.name != standStyleFrom;
    if (animIsEvent && (taken || now - lastStandAnimTime > kMostSecondsToTakeAStyle)) {
      animator->SetInt("StandStyle", 0);
    }
    // The timer restarts only when a style is handed over, so a draw that gives 0 is tried again
    // on the next frame.
    if (now - lastStandAnimTime > standAnimInterval) {
      // A waiting style has returned above, so standStyle is 0 here and this ends the dance or
      // taunt.
      if (!animIsEvent) animator->SetInt("StandStyle", standStyle);
      if (isDancing) {
        // The dance is renewed while music has reached the frog within the last 10 seconds;
        // otherwise it goes back to idling.
        if (now - danceTime < 10) {
          DanceFrog();
        } else {
          StandingFrog();
          isDancing = false;
        }
      } else {
        StandingFrog();
      }
    }
    return;
  }
  if (moving) {
    SetAnimatorMachine(animationController);
    const float forward = runSpeed * forwardMlp;
    if (forward != lastForwardAnimator) animator->SetFloat("Forward", lastForwardAnimator = forward);
    if (turnSpeed != lastTurn) animator->SetFloat("Turn", lastTurn = turnSpeed);
    if (onGround != lastOnGround) animator->SetBool("OnGround", lastOnGround = onGround);
    animator->SetBool("isStanding", false);
  } else {
    animator->SetBool("isStanding", true);
  }
}

void zvNPCLightController::UpdateAnimatorStates() {
  // Once the upper layer is blending back to idle the pose is over. Clearing usingUpperBody lets
  // the standing machine take over again.
  if (!animator || isRunningAway || animator->Machine() == standingAnimationController || !usingUpperBody) return;
  if (animator->LayerCount() < 2 || !animator->IsInTransition(kUpperBody)) return;
  if (!animator->NextState(kUpperBody).Is("upperbody.Idle")) return;
  usingUpperBody = false;
  SetLayerWeight(0);
  animator->SetInt("UpperBodyMode", 0);
}

void zvNPCLightController::UpdateAnimationSettings() {
  if (!animator || !animator->Machine() || animator->Machine() != animationController) return;
  animator->SetInt("UpperBodyMode", 0);
  if (lastFallen) return;
  usingUpperBody = false;
  SetLayerWeight(0);
  defaultUpperBodyIdle = 0;
  animator->SetFloat("UpperbodyIdle", 0);
}

// An empty optional leaves that parameter as it was. The default idle is what StopRunningAway goes
// back to: a sign holder keeps 4.79 through a flight and takes up the sign again after it.
void zvNPCLightController::UpperBodyPose(bool useMoving, bool upperBody, float layerWeight, std::optional<int> mode,
                                         std::optional<float> idle, std::optional<float> defaultIdle) {
  if (!animator) return;
  if (useMoving) SetAnimatorMachine(animationController);
  usingUpperBody = upperBody;
  SetLayerWeight(layerWeight);
  if (mode) animator->SetInt("UpperBodyMode", *mode);
  if (idle) animator->SetFloat("UpperbodyIdle", *idle);
  if (defaultIdle) defaultUpperBodyIdle = *defaultIdle;
}

void zvNPCLightController::GoZombie() { UpperBodyPose(true, true, 1, zmb, {}, {}); }
void zvNPCLightController::HoldSign() { UpperBodyPose(true, true, 0.8f, {}, 4.79f, 4.79f); }
void zvNPCLightController::PushAway() { UpperBodyPose(true, true, 1, 1, {}, {}); }
void zvNPCLightController::Shout() {
  // Any other mode would replace the zombie's own pose.
  if (NPCType == zvNPCFrogType::ZOMBIE) return;
  UpperBodyPose(true, true, 1, 2, {}, {});
}
void zvNPCLightController::Slap() { UpperBodyPose(true, true, 1, 3, {}, {}); }
void zvNPCLightController::PopNLock() { UpperBodyPose(true, true, 1, 4, {}, {}); }
void zvNPCLightController::Panic() { UpperBodyPose(true, false, 1, 4, 1, {}); }

void zvNPCLightController::RunAway() {
  if (!animator) return;
  // Of 0 to 9 only 7, 8 and 9 pass, so three in ten panic.
  const bool panics = _chance.Range(0, 10) > 6;
  UpperBodyPose(true, false, 1, panics ? std::optional<int>(4) : std::nullopt, 1, {});
  isRunningAway = true;
}

void zvNPCLightController::StopRunningAway() {
  if (!animator) return;
  // The upper layer stays up only for a frog with a pose to return to; a default of 0 lowers it.
  UpperBodyPose(false, false, defaultUpperBodyIdle > 0 ? 1 : 0, {}, defaultUpperBodyIdle, {});
  isRunningAway = false;
}

void zvNPCLightController::HoldPhone() { UpperBodyPose(false, false, 1, {}, {}, 4); }
void zvNPCLightController::HoldCoffee() { UpperBodyPose(true, true, 0.8f, {}, 2, 2); }

void zvNPCLightController::StandingFrog() {
  const int style = zvNPCCostumeOrganizor::GetInstance()->GetRndStandAnimationId(NPCType);
  if (style != 0) {
    isDancing = false;
    standStyle = style;
  }
  // Marks the style as played once, so UpdateAnimatorVariables takes it back as soon as the
  // animator has turned to it. Dances and taunts clear the mark and last until the interval ends.
  animIsEvent = true;
}

void zvNPCLightController::DanceFrog() {
  const int style = zvNPCCostumeOrganizor::GetInstance()->GetRndDanceAnimationId(NPCType);
  if (style == 0) return;
  isDancing = true;
  standStyle = style;
  animIsEvent = false;
}

void zvNPCLightController::TauntFrog() {
  const int style = zvNPCCostumeOrganizor::GetInstance()->GetRndTauntAnimationId(NPCType);
  if (style == 0) return;
  standStyle = style;
  animIsEvent = false;
}

// Sounds and effects.

void zvNPCLightController::SetSoundPlayer(const Ref<zvFrogSoundPlayer>& player) {
  soundPlayer = player;
  hasSounds = static_cast<bool>(player);
}

void zvNPCLightController::handleFootSteps() {
  if (!animator) return;
  const float m = std::abs(animator->GetFloat("Footstep"));
  // One step for each rise above 0.2, and the value must drop below it before the next: 0.1, 0.3,
  // 0.5, 0.1, 0.3 makes two steps.
  if (!isPlayingFootStep && m > 0.2f) {
    isPlayingFootStep = true;
    playFootStep();
  } else if (isPlayingFootStep && m < 0.2f) {
    isPlayingFootStep = false;
  }
}

void zvNPCLightController::playFootStep() {
  if (soundPlayer) lastStep = Clock::Now();
}

void zvNPCLightController::CoughFart() {
  if (coughfartClips.IsEmpty() || !fartParticle || !fartTransform) return;
  if (const auto puff = Instantiate(fartParticle, fartTransform->Position(), fartTransform->Rotation()))
    puff->SetName(puff->Name() + "NPC");
}

}  // namespace game
