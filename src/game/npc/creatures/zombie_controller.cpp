/*
 * Drives a ragdoll zombie by pushing one randomly chosen limb in each physics step. LateFrame
 * handles waking, the bob height and the search for meat; PhysicsStep reads the results, first
 * holding any grabbed body and then walking if awake. ProcessCollision starts a hold and UnFix
 * ends it, while SleepZombie is the common way back to rest for hits, lost goals and unreachable
 * ground. Rest and hold are separate states: a sleeping zombie can still hold a frog, and
 * eventually kill it.
 */
#include "game/npc/creatures/zombie_controller.h"

#include "engine/physics/collision.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/environment/effects/fire_object.h"
#include "game/environment/sound/play_sound_random.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/creatures/zombie_parts.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvZombieController, "zvNPC") {
  ZV_FIELDS(noYMovement, orientateBody, zombiePathfinder, isPathFinding, parentTransform, parentBody, targetTransform,
            hasTarget, fSpeed, movementForce, targetTurnSpeed, checkInterval, trackPlayer, trackFrog, groundHeight,
            minGroundHeight, maxGroundHeight, bounceSpeed, layerMask, moveBodies, leftfoot, rightfoot, agression,
            meatRange, personTrackDistance, personSeekDistance, soundPlayer, minSleepTime, maxSleepTime, sleepOnFix,
            killTime, isSleeping, sleepInterval);
  ZV_OPERATIONS(SleepZombie, KillZombie, UnFix);
}

namespace {

/// The limbs that take hold of what they touch.
bool Grabs(std::string_view limb) {
  static constexpr std::string_view kHands[] = {"head", "Character2_Head", "Character2_LeftHand",
                                                "Character2_RightHand"};
  return std::ranges::find(kHands, limb) != std::end(kHands);
}

Vec3 Level(const Vec3& vector) {
  // Something almost straight up or down has no level direction; it yields zero instead of a
  // division by nearly nothing.
  const Vec3 level(vector.x, 0, vector.z);
  return LengthSquared(level) > 1e-10f ? Normalized(level) : kZero;
}

Vec3 Direction(const Vec3& vector) { return Length(vector) > 0.00001f ? Normalized(vector) : kZero; }

}  // namespace

void zvZombieController::StartUp() {
  _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ static_cast<uint64_t>(Serial()));
  zvDummyFrog::StartUp();
  for (const auto& bone : skeleton) {
    // The upper bound is left out, so about one bone in three shows from the start.
    if (bone && _chance.Range(0, 3) == 1) bone->SetEnabled(true);
  }
  const float now = Clock::Now();
  lastFixed = now;
  sinH = static_cast<float>(_chance.Range(0, 360));
  lastCheck = now;
  if (!zombiePathfinder) zombiePathfinder = GetInChildren<zvZombiePathfinder>(Inactive::Include);
  if (!zombiePathfinder) isPathFinding = false;
  sleepTime = now;
}

// Resting and holding.

void zvZombieController::SleepZombie() {
  agression = 0;
  isSleeping = true;
  // Walk counts its warm-up from this moment, so resting is part of it: waking after 6 s, the
  // zombie starts at 6 / 30 = 0.2 aggression. Calling this again during a rest starts the rest
  // over.
  sleepTime = Clock::Now();
  sleepInterval = _chance.Range(minSleepTime, maxSleepTime);
}

void zvZombieController::UnFix() {
  // Without this check, a hit on a zombie that holds nothing would set lastFixed and delay its
  // next grab.
  if (!isFixed) return;
  isFixed = false;
  lastFixed = Clock::Now();
}

// Late in each frame: groans, waking, the bob and the look for meat.

void zvZombieController::LateFrame() {
  // Both states silence the groans, but only death ends the method here; a sleeper must go on to
  // the waking test below.
  if (isKilled || isSleeping) {
    if (soundPlayer) soundPlayer->isActivePlaying = false;
    if (isKilled) return;
  } else if (soundPlayer) {
    soundPlayer->isActivePlaying = true;
    // The calmer it is, the rarer the groans: 19 to 28 s apart at aggression 0, 4 to 8 s at 1.
    soundPlayer->minInterval = 4 + 15 * (1 - agression);
    soundPlayer->maxInterval = 8 + 20 * (1 - agression);
  }
  for (const auto& foot : {leftfoot, rightfoot}) {
    if (foot) foot->SetKinematic(false);
  }
  const float now = Clock::Now();
  if (isSleeping) {
    // A zombie that holds something sleeps on past its interval, until UnFix.
    if (now - sleepTime <= sleepInterval || isFixed) return;
    isSleeping = false;
  }
  // The phase grows by the clock itself, not by the frame's time: the bob quickens as the game goes on.
  sinH += bounceSpeed * now;
  if (sinH > 360) sinH -= 360;
  // Maps the sine from -1..1 to the height range: with 1.6 and 2.2, phase 0 gives 1.9 and phase 90
  // gives 2.2.
  groundHeight = minGroundHeight + (std::sin(Radians(sinH)) + 1) * (maxGroundHeight - minGroundHeight) * 0.5f;
  if (IsCheckDue()) CheckTargets();
}

// With no target, it looks in every frame that it is awake; with one, only after checkInterval.
bool zvZombieController::IsCheckDue() const { return !hasTarget || Clock::Now() - lastCheck > checkInterval; }

void zvZombieController::CheckTargets() {
  hasMeatTarget = false;
  const Vec3 at = parentTransform ? parentTransform->Position() : Owner()->Position();
  for (const Ref<SceneObject>& meat : World::Get().FindAllByTag("Meat")) {
    // No distances are compared between pieces: the last one in range becomes the target.
    if (Distance(meat->Position(), at) >= meatRange) continue;
    hasMeatTarget = true;
    hasTarget = true;
    meatTransform = meat;
  }
  trackPlayer = false;
  // No list of player frogs is given to a zombie, so it never chooses one by itself: without meat it rests.
  if (!hasMeatTarget) SleepZombie();
  lastCheck = Clock::Now();
}

// Each physics step: holding on, and dragging itself toward its goal.

void zvZombieController::PhysicsStep() {
  if (isKilled) return;
  float seconds = Clock::Delta();
  if (isFixed) {
    Hold();
    // Walk uses this only as its turning limit, so while holding, the limit is fixed rather than
    // taken from the step.
    seconds = kPushStep;
  }
  if (isSleeping) return;
  Walk(seconds);
}

void zvZombieController::Hold() {
  // Either body may have been destroyed since the grab, so both are tested before their positions
  // are read.
  if (!targetRb || !trackRB) return UnFix();
  const Vec3 root = parentBody ? parentBody->Position() : Owner()->Position();
  if (Distance(root, targetRb->Position()) > kLetGoDistance) return UnFix();
  // Moves its own limb toward the held body, not the other way round. The shift is 0.03 * 30 = 0.9
  // of the gap; for a loose limb 1 m away, Move turns that into 30 m/s.
  Move(trackRB, (targetRb->Position() - trackRB->Position()) * kPushStep * 30.0f);
  if (Clock::Now() - fixStartTime <= killTime) return;
  // If the body leads to no frog, the hold goes on and this is tried again at the next step.
  if (const Ref<zvFrogData> frog = zvLimbDetection::GetFrogPlayer(targetRb)) {
    frog->Vaperize();
    UnFix();
  }
}

std::optional<Vec3> zvZombieController::Goal() {
  // Meat comes before any frog.
  if (hasMeatTarget) {
    if (meatTransform) return meatTransform->Position();
    // The meat is gone: rather than head for the world's origin until the next check, it drops the target and rests.
    hasMeatTarget = false;
    SleepZombie();
    return std::nullopt;
  }
  if (!trackFrog) {
    SleepZombie();
    return std::nullopt;
  }
  if (trackFrog->isKilled || trackFrog->isDoneFor) {
    trackPlayer = false;
    // Clearing the target makes the next awake LateFrame look for meat at once.
    hasTarget = false;
    return std::nullopt;
  }
  hasTarget = true;
  if (trackPlayer) return trackFrog->GetLocation();
  const Vec3 at = parentTransform ? parentTransform->Position() : Owner()->Position();
  return zombiePathfinder ? zombiePathfinder->GetNextPosition(at) : at;
}

std::optional<Vec3> zvZombieController::GroundUnder(const Vec3& goal) {
  const Vec3 at = parentTransform ? parentTransform->Position() : Owner()->Position();
  if (std::abs(goal.y - at.y) > kMostClimb) return std::nullopt;
  const Vec3 root = parentBody ? parentBody->Position() : at;
  // At most 1 m long, whatever the distance to the goal. The ray starts 1 m above the root, so a
  // kMostDrop of 3.5 allows ground up to 2.5 m below the root.
  const Vec3 ahead = Level(goal - at);
  const auto hit = CastRay(root + ahead + kUp, -kUp, kGroundProbe, layerMask, QueryTriggers::Ignore);
  if (!hit || hit->distance > kMostDrop) return std::nullopt;
  return hit->point + hit->normal * groundHeight;
}

void zvZombieController::Walk(float seconds) {
  std::optional<Vec3> goal = Goal();
  if (!goal || moveBodies.IsEmpty()) return;
  // The index also sets the strength of the push below, so the order of moveBodies matters:
  // earlier limbs pull harder.
  const int a = _chance.Range(0, moveBodies.Count());
  goal = GroundUnder(*goal);
  if (!goal) return SleepZombie();

  const Vec3 at = parentTransform ? parentTransform->Position() : Owner()->Position();
  const Vec3 d = *goal - at;
  const Vec3 n = Direction(d);
  const Vec3 f = Level(n);
  const Ref<RigidBody>& foot = _chance.Range(0, 2) == 0 ? leftfoot : rightfoot;
  const Vec3 root = parentBody ? parentBody->Position() : at;
  // Points from the chosen foot to the root; a missing foot gives zero, which leaves the push at
  // full strength.
  const Vec3 g = foot ? Level(root - foot->Position()) : kZero;
  // The upward share fades along the list: limb 0 gets 0.55 of n.y, limb 9 gets 0.05.
  const float y = noYMovement ? 0 : ((9.0f - static_cast<float>(a)) / 9 + 0.1f) * n.y * 0.5f;
  agression = std::min((Clock::Now() - sleepTime) / kWarmUp, 1.0f);
  // Limb 0 gets 1, limb 4 gets 0.72 and limb 9 gets 0.3.
  const float w = (5 - std::ceil(static_cast<float>(a) * 0.5f)) / 5 * 0.7f + 0.3f;
  // A foot trailing straight behind the root gives a dot product of 1 and a factor of 0.1; a foot
  // beside or ahead of it gives 1.1.
  const float s = std::max(std::min(1 - Dot(f, g), 1.0f), 0.0f) + 0.1f;
  const Vec3 push = Vec3(w * n.x * s, y, w * n.z * s) * fSpeed * agression;

  const Ref<RigidBody>& limb = moveBodies[a];
  if (!limb) return;
  // The root body is recognised by its object's name, so another limb with the same name would
  // turn too.
  if (orientateBody && parentBody && limb->Owner()->Name() == parentBody->Owner()->Name()) {
    const Quat current = limb->Rotation();
    const Quat wanted = LookRotation(LengthSquared(d) > 1e-10f ? d : current * kForward, kUp);
    // The step's length in seconds is the turn's most, in degrees.
    const Quat turned = RotateTowards(current, wanted, seconds);
    // Only the difference is passed on; MoveRot multiplies it by the same rotation again and so
    // arrives at `turned`.
    MoveRot(limb, push, turned * Inverse(current));
  } else {
    Move(limb, push);
  }
}

void zvZombieController::Move(const Ref<RigidBody>& body, const Vec3& delta) {
  if (!body) return;
  if (body->IsKinematic()) {
    body->Owner()->SetPosition(body->Owner()->Position() + delta);
  } else {
    body->SetVelocity(delta / kPushStep);
  }
}

void zvZombieController::MoveRot(const Ref<RigidBody>& body, const Vec3& delta, const Quat& rotationDelta) {
  if (!body) return;
  body->SetRotation(rotationDelta * body->Rotation());
  if (body->IsKinematic()) {
    Owner()->SetPosition(Owner()->Position() + delta);
  } else {
    body->SetVelocity(delta / kPushStep);
  }
}

// Touch.

void zvZombieController::ProcessCollision(const Collision& collision, const Ref<RigidBody>& limb) {
  // While it holds something, even the base class does not hear of further collisions.
  if (isFixed) return;
  zvDummyFrog::ProcessCollision(collision, limb);
  if (!collision.body || !limb || !Grabs(limb->Owner()->Name())) return;
  if (!zvLimbDetection::IsPlayerBody(collision.body)) return;
  if (sleepOnFix) SleepZombie();
  const float now = Clock::Now();
  // StartUp sets lastFixed too, so nothing is grabbed in the zombie's first second either.
  if (now - lastFixed <= kRegrabDelay) return;
  isFixed = true;
  targetRb = collision.body;
  trackRB = limb;
  fixStartTime = now;
}

// Damage.

void zvZombieController::HitByBullet(int killPower, std::string_view limbName) {
  if (isKilled) return;
  // One shot in ten counts twentyfold: a power of 5 becomes 100.
  if (_chance.Range(0, 10) == 1) killPower = FloorToInt(static_cast<float>(killPower) * 20);
  zvDummyFrog::HitByBullet(killPower, limbName);
  UnFix();
  SleepZombie();
}

// Unlike a bullet or a blast, this does not loosen the grip: Hold still runs while it sleeps.
void zvZombieController::HitByNerf() { SleepZombie(); }

void zvZombieController::HitExplosion() {
  UnFix();
  SleepZombie();
}

void zvZombieController::HitByFire() { zvDummyFrog::HitByFire(); }

Routine zvZombieController::BurnProcess() {
  const float started = Clock::Now();
  // If the fire is put out before the time is up, the loop ends with no lasting change, and a
  // later burn counts from zero.
  while (onFire) {
    if ((Clock::Now() - started) / kBurnSeconds > 1) {
      onFire = false;
      // Its flames go out with the burn: left burning, they would light it again at once, and it would never walk
      // on as bare bones.
      for (const auto& flame : GetAllInChildren<zvFireObject>(Inactive::Include)) Destroy(flame->Owner());
      for (const auto& bone : skeleton) {
        if (bone) bone->SetEnabled(true);
      }
      if (skin) skin->SetEnabled(false);
      // isCrispy remembers the first full burn, so it must be tested before it is set; otherwise
      // the first burn would kill.
      if (isCrispy) {
        KillFrog(0.1f);
      } else {
        isCrispy = true;
      }
      co_return;
    }
    co_await NextFrame();
  }
}

void zvZombieController::AttemptToStand() {
  // A zombie that holds something or is burnt to the bone skips the base class's attempt
  // altogether.
  if (!isFixed && !isCrispy) zvDummyFrog::AttemptToStand();
}

void zvZombieController::SubmitScore() {
  zvSaveDataManager::AddValueInteger(1, zvSaveDataManager::SCP, "zombiesKilled");
  zvSaveDataManager::AddValueInteger(3, zvSaveDataManager::SCP, "SCPPoints");
}

}  // namespace game
