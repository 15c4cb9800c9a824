/*
 * Drives an alligator's physics body toward a target or under a rider's control, and handles its
 * feeding, damage and death. Two movement laws live here: SeekAndAttack, with an optional leg and
 * foot gait, and the fuller PhysicsStep, which picks water, ground or air, aims the head, steadies
 * the body, and then drives, jumps and works the jaw. Targets come from the seeker, or from the
 * carrot stick while someone rides. Set-up gives each rigid body a limb component, through which
 * hits on a limb reach the alligator it names. Lethal damage ends in KillAlligator, which leaves
 * the wreck and destroys the object.
 */
#include "game/npc/wildlife/alligator_controller.h"

#include <cmath>

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/fire_manager.h"
#include "game/environment/effects/fire_starter.h"
#include "game/environment/water/water_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/placement_behaviour.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/alligator_bite.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/npc/wildlife/seek_target.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/weapons/ballistics/bullet_message.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

ZV_DESCRIBE(zvAlligatorInputState, "zvNPC") { ZV_FIELDS(jump, steer, pitch, move, carrotStick, roll); }
ZV_DESCRIBE(zvAlligatorBase, "zvNPC") {
  ZV_FIELDS(seeker, directionBody, stabalizeBody, butt, topJaw, localForward, angStrength, power, crocSpeed,
            stabalizeSpeed, stability, useStabalization, useMovement, useLegs, sinFact, legPower, legVector, legs,
            useFeet, sinFact2, feet, kinematicTime, maxKinematicTime, isAttacking, lastAttack, attackInterval,
            attackDuration, sinValue, struggle, limbs, bite, hasTeeth, isEating, saddle, saddlePlacement, forceUseMass,
            forceMassFactor, health, invincible, isDead, onFire, fireStarter, explodedAlligator, alligatorPieces,
            explosionPosition);
  ZV_OPERATIONS(HitByFire, EndBurning, PrepareMagic, HitByExplosion, HitByNerf, AddMystery, ReleasePrey, KillAlligator,
                ExplodeAlligator, ResetAttack);
}
ZV_DESCRIBE(zvAlligatorController, "zvNPC") {
  ZV_FIELDS(suckZones, openMouthSuckRatio, movementStyle, groundDistance, maxGroundDist, airFactor, groundChecks,
            attackPower, torqueUseMass, torqueMassFactor, outOfWaterFactor, headTiltDistance, upStabalization,
            bodyStabilization, headStabilization, maxVelocity, stopDistance, jawPower, jumpForce, interactiveSpeed,
            inputState, isControlled, lastJumpTime, minJumpInterval, fireProof, nose, head, chin, headLookAt);
  ZV_OPERATIONS(SetControlled, ReleaseControls, RequestJump);
}
ZV_DESCRIBE(zvAlligatorControllerz, "zvNPC") {}
ZV_DESCRIBE(zvAlligatorSaddleSeat, "zvNPC") { ZV_FIELDS(rider); }
ZV_DESCRIBE(zvCHAPSBehaviourAlligator, "zvNPC") { ZV_FIELDS(alligator); }
ZV_DESCRIBE(zvAlligatorLimb, "zvNPC") {
  ZV_FIELDS(alligator, shotCount);
  ZV_OPERATIONS(HitByBlade, HitByFire, EndBurning, HitByNerf, HitByExplosion, AddMystery);
  // HitByBullet is overloaded, so the cast picks the version that takes a whole message.
  describe.AddOperation("HitByBullet", static_cast<void (Self::*)(const zvBulletMessage&)>(&Self::HitByBullet));
}

namespace {

constexpr float kTwoPi = 6.28318530718f;

// fmod keeps the sign of its input, so negative results are lifted by one period: -1 with a period
// of 6.28 gives 5.28.
float Wrapped(float value, float period) {
  const float wrapped = std::fmod(value, period);
  return wrapped < 0 ? wrapped + period : wrapped;
}

Vec3 Axis(const Ref<RigidBody>& body, const Vec3& local) { return body->Rotation() * local; }

}  // namespace

// The carrot stick is kept. It has no effect once isControlled is false, since steering asks for
// both.
void zvAlligatorInputState::Reset() {
  jump = false;
  steer = pitch = move = roll = 0;
}

// Set-up.

Random& zvAlligatorBase::Chance() {
  static Random chance{0x414C4C47};
  return chance;
}

// Without mass the same number moves light and heavy bodies alike, as an acceleration or a
// velocity change; with it, the number is a force or an impulse.
ForceMode zvAlligatorBase::Mode(bool useMass, bool impulse) {
  if (impulse) return useMass ? ForceMode::Impulse : ForceMode::VelocityChange;
  return useMass ? ForceMode::Force : ForceMode::Acceleration;
}

void zvAlligatorBase::Started() {
  health = Chance().Range(150, 300);
  SetUpTargeting();
  SetUpLimbs(false);
}

void zvAlligatorBase::SetUpTargeting() {
  // The random offset gives each alligator its own starting value.
  sinValue = Clock::Now() + Chance().Range(0.0f, 100.0f);
  kinematicTime = Clock::Now();
  if (!seeker) seeker = Owner()->GetOrAdd<zvSeekTarget>();
  seeker->Init();
}

// Inactive bodies are included, so parts switched on later are already set up. With ownLimbs false
// the limbs get no owner here, and a limb without one ignores the hits it receives.
void zvAlligatorBase::SetUpLimbs(bool ownLimbs) {
  const Ref<zvAlligatorController> owner = ownLimbs ? Ref<zvAlligatorBase>(this).As<zvAlligatorController>() : nullptr;
  for (const Ref<RigidBody>& body : GetAllInChildren<RigidBody>(Inactive::Include)) {
    body->Owner()->SetTag("nopickup");
    const auto limb = body->Owner()->GetOrAdd<zvAlligatorLimb>();
    if (ownLimbs) limb->alligator = owner;
  }
  if (!bite) bite = GetInChildren<zvAlligatorBite>(Inactive::Include);
  hasTeeth = static_cast<bool>(bite);
}

// Repeats the base steps instead of calling them, because its limbs must be given an owner. Suck
// zones that were assigned by hand are kept; the search runs only for an empty list.
void zvAlligatorController::Started() {
  health = Chance().Range(150, 300);
  SetUpTargeting();
  SetUpLimbs(true);
  if (suckZones.IsEmpty()) suckZones = GetAllInChildren<zvJawSuckZone>(Inactive::Include);
}

// Each frame.

void zvAlligatorBase::UpdateAnimation() {
  // Eating is worked out afresh from the joint on every call, so it ends as soon as the joint
  // holds nothing. Past kFeedKillTime the kill is requested again on each call while the body is
  // still held.
  isEating = false;
  const Ref<RigidBody> food = bite ? bite->GetFoodBody() : nullptr;
  if (!food) return;
  isEating = true;
  if (bite->FeedTime() <= kFeedKillTime) return;
  switch (bite->foodSource) {
    case zvFoodSource::NPCFROG:
      if (const auto limb = food->Owner()->Get<zvDummyLimb>()) limb->KillDetection();
      return;
    case zvFoodSource::FROG:
      if (const auto frog = zvLimbDetection::GetFrogPlayer(food)) frog->KillFrog(false);
      return;
    case zvFoodSource::SHARK: return;
  }
}

void zvAlligatorBase::UpdateTarget() {
  if (seeker) seeker->UpdateTargeting();
}

void zvAlligatorBase::PrepareMagic(bool isMagic) {
  // The rider is let go before the saddle is switched, so nobody is left holding one that goes
  // inactive.
  if (saddlePlacement && saddlePlacement->occupied) saddlePlacement->ReleaseHold();
  if (saddle) saddle->SetActive(isMagic);
}

void zvAlligatorBase::ResetAttack() {
  isAttacking = false;
  // The pause before the next attack counts from the end of a burst, not from its start.
  lastAttack = Clock::Now();
  attackInterval = static_cast<float>(Chance().Range(1, 4));
  attackDuration = static_cast<float>(Chance().Range(3, 6));
}

// The older seek-and-attack law.

void zvAlligatorBase::UpdateMovement() { SeekAndAttack(true, forceMassFactor, forceUseMass, 0.1f, 10); }

// The qualified call runs the base law with its gait, whatever a class in between overrides.
void zvAlligatorControllerz::UpdateMovement() { zvAlligatorBase::UpdateMovement(); }

// Runs the shared law without the gait, with its own torque and out-of-water factors and a swim
// factor of 1 instead of 10.
void zvAlligatorController::UpdateMovement() {
  SeekAndAttack(false, torqueMassFactor, torqueUseMass, outOfWaterFactor, 1);
}

void zvAlligatorBase::SeekAndAttack(bool gait, float torqueFactor, bool torqueUseMass, float outOfWaterFactor,
                                    float swimFactor) {
  if (!seeker || !seeker->hasTarget || !directionBody || !stabalizeBody) return;
  const Ref<SceneObject> target = seeker->currentTarget();
  if (!target) return;
  const float now = Clock::Now();
  const ForceMode force = Mode(forceUseMass, false);
  const ForceMode impulse = Mode(forceUseMass, true);
  const ForceMode torqueImpulse = Mode(torqueUseMass, true);

  const Vec3 F = Axis(directionBody, localForward);
  const Vec3 D = target->Position() - directionBody->Position();
  const float dist = Length(D);
  const Vec3 N = Normalized(D);
  const Vec3 F2 = Axis(stabalizeBody, localForward);

  const float angle = Angle(F, D);
  // The angle counts twice, so small errors turn gently: 30 degrees weighs 30 * 30 / 180 = 5, and
  // 90 degrees weighs 45. D isn't normalized, so a distant target also turns the body harder.
  directionBody->AddTorque(torqueFactor * angStrength * angle * (angle / 180) * Cross(F, D), torqueImpulse);

  const float facing = std::max(Dot(N, F2), 0.0f);
  struggle = 1 - facing;
  // Facing the target squarely gives 3.5 from 60 to 500 m, 2.5 at 30 m and 1.2 beyond 500 m.
  // Facing away still leaves 0.5 or 0.2, so the body keeps moving while it turns.
  crocSpeed = dist > 500 ? facing + 0.2f : (std::min(dist, 60.0f) * 2 / 60 + 1) * facing + 0.5f;
  const float range = dist > 500 ? dist : std::min(dist, 60.0f);

  if (useMovement) {
    Vec3 swim = F * swimFactor * crocSpeed * 0.5f * forceMassFactor;
    if (directionBody->Position().y > zvWaterManager::GetWaterLevel() + 1) swim *= outOfWaterFactor;
    directionBody->AddForce(swim, force);
  }

  // Without the gait a full mouth halts attacks; with it they go on while eating.
  if (gait || !isEating) {
    if (isAttacking) {
      // A burst outlasts its duration while the aim stays good; it ends only once facing has also
      // dropped below 0.8. Closer than 60 m part of the velocity is taken back as a brake: at 30 m
      // and full facing, half of it.
      if (facing < 0.8f && now - _burstStart >= attackDuration) ResetAttack();
      directionBody->AddForce(forceMassFactor * (F * power - facing * (1 - range / 60) * directionBody->Velocity()),
                              impulse);
    } else if (facing > 0.75f && now - lastAttack > attackInterval) {
      isAttacking = true;
      _burstStart = now;
    }
  }

  if (isEating) {
    // With food in its mouth the body rolls about its own length. The branch below is skipped, as
    // its upright torque would work against the roll.
    stabalizeBody->AddTorque(5.0f * F2 * torqueFactor, torqueImpulse);
    useStabalization = false;
  } else if (useStabalization) {
    const Vec3 spin = stabalizeBody->AngularVelocity();
    // Both axes are judged where the present spin will carry them, which damps overshoot. A spin
    // of 1 rad/s with stability 0.3 and stabalizeSpeed 2 looks 57.3 * 0.3 / 2 = 8.6 degrees ahead.
    // stabalizeSpeed must not be 0.
    const float spinDegrees = Length(spin) * 57.2957795f * stability / stabalizeSpeed;
    // A body at rest has no spin axis to normalize, so it gets the identity.
    const Quat ahead = Length(spin) > kTinyLength ? AngleAxis(spinDegrees, Normalized(spin)) : kIdentity;
    const float strength = stabalizeSpeed * stabalizeSpeed * torqueFactor;
    const Vec3 up = stabalizeBody->Rotation() * kUp;
    // The projections keep only yaw about the world's up and roll about the body's length, so this
    // torque doesn't hold the pitch.
    const Vec3 yaw = Project(Cross(ahead * F2, N), kUp);
    const Vec3 roll = Project(Cross(ahead * up, kUp), F2);
    stabalizeBody->AddTorque(yaw * strength, torqueImpulse);
    stabalizeBody->AddTorque(roll * strength, torqueImpulse);
  }

  if (!gait) return;
  const float phase = Wrapped(now * sinFact, kTwoPi);
  const float s = legPower * std::sin(sinFact * phase);
  const float c = legPower * std::cos(sinFact * phase);
  if (topJaw) topJaw->AddTorque(Vec3(0, 0, s * forceMassFactor), torqueImpulse);
  if (useLegs) KickLegs(s, forceMassFactor, forceUseMass);
  // The rear gets this push only while it hangs lower than the torso.
  if (butt && butt->Position().y < stabalizeBody->Position().y)
    butt->AddForce(kUp * c * 0.1f * forceMassFactor, impulse);
  if (!useFeet) return;

  // Feet that start kinematic are placed directly until maxKinematicTime has passed since set-up;
  // after that they are freed and pulled toward the same points by impulses.
  const bool waited = now - kinematicTime > maxKinematicTime;
  const Vec3 P = stabalizeBody->Position();
  const Vec3 U = stabalizeBody->Rotation() * kUp;
  const Vec3 R = Normalized(Cross(U, F2));
  for (int i = 0; i < feet.Count(); ++i) {
    const Ref<RigidBody>& foot = feet[i];
    if (!foot) continue;
    if (waited && foot->IsKinematic()) foot->SetKinematic(false);
    // Foot 0 steps ahead of the torso on a sine, the others behind it on a cosine, a quarter cycle
    // apart. At g = 1 a point lies 0.6 along the body, 0.85 to the side and 0.3 below.
    const float g = i == 0 ? std::sin(now * sinFact2) : std::cos(now * sinFact2);
    const Vec3 Fo = i == 0 ? F2 : -F2;
    const Vec3 point = P + Fo * (0.1f * g + 0.5f) - R * (0.25f * g + 0.6f) - U * (0.1f * g + 0.2f);
    if (foot->IsKinematic()) {
      foot->MovePosition(point);
    } else {
      foot->AddForce((point - foot->Position()) * forceMassFactor, impulse);
      foot->AddForce(kUp * s * 0.1f * forceMassFactor, impulse);
    }
  }
}

void zvAlligatorBase::KickLegs(float s, float torqueFactor, bool torqueUseMass) {
  const Ref<RigidBody>& torso = stabalizeBody;
  for (const Ref<RigidBody>& leg : legs) {
    if (!leg) continue;
    leg->AddRelativeTorque(s * legVector * torqueFactor, Mode(torqueUseMass, true));
    // Only legs below the torso are pushed vertically, and s changes sign, so the push alternates
    // between up and down. It uses the force settings, not the torque ones passed in.
    if (torso && leg->Position().y < torso->Position().y)
      leg->AddForce(kUp * s * 0.02f * forceMassFactor, Mode(forceUseMass, true));
  }
}

// The full law.

Vec3 zvAlligatorController::AimVector(const Vec3& target, const Vec3& headPosition, float tiltLength) {
  // Shortens the way to the target by the head's reach: 10 m with a tilt of 2 leaves 8 m. A target
  // nearer than the tilt gives a vector pointing away from it.
  const Vec3 toTarget = target - headPosition;
  return toTarget - tiltLength * Normalized(toTarget);
}

Vec3 zvAlligatorController::SteeringTarget(bool& kickLegs) const {
  if (isControlled && inputState.carrotStick) {
    const Ref<SceneObject>& stick = inputState.carrotStick;
    // A ridden alligator's legs rest until PhysicsStep sees it being driven. The aim is a point 25
    // m from the stick, turned by the steering: 0.5 turns it 22.5 degrees.
    kickLegs = false;
    return stick->Position() + 25.0f * (AngleAxis(inputState.steer * 45, stick->Up()) * stick->Forward());
  }
  const Ref<SceneObject> target = seeker ? seeker->currentTarget() : nullptr;
  // Without a target it aims at its own position.
  return target ? target->Position() : Owner()->Position();
}

float zvAlligatorController::MouthClosure() const {
  // A missing part counts as a closed mouth, which gives the suck zones no power.
  if (!nose || !topJaw || !chin || !head) return 1;
  const Vec3 upper = Normalized(nose->Position() - topJaw->Position());
  const Vec3 lower = Normalized(chin->Position() - head->Position());
  // Parallel jaws give 1, jaws 60 degrees apart 0.5, and a right angle or wider 0.
  return std::max(0.0f, Dot(upper, lower));
}

void zvAlligatorController::PhysicsStep() {
  if (isDead || !directionBody || !stabalizeBody) return;
  const float now = Clock::Now();
  const Vec3 V = stabalizeBody->Velocity();
  upStabalization = kUp;

  const Vec3 front = directionBody->Position();
  if (front.y < zvWaterManager::GetWaterLevelAtPosition(front) + 1) {
    movementStyle = zvAlligatorMovementyStyle::WATER;
  } else {
    // IsGrounded must run before the next test, because it refreshes groundDistance. Here it is
    // called only out of the water.
    const bool grounded = IsGrounded();
    movementStyle =
        !grounded || groundDistance > airFactor ? zvAlligatorMovementyStyle::AIR : zvAlligatorMovementyStyle::GROUND;
  }
  // True on the ground as well as in water; only in the air is the drive cut.
  const bool canSwim = movementStyle != zvAlligatorMovementyStyle::AIR;
  bool kickLegs = movementStyle == zvAlligatorMovementyStyle::GROUND;

  // Comes after kickLegs gets its starting value, since steering by the stick overrides it.
  const Vec3 T = SteeringTarget(kickLegs);
  const bool ridden = isControlled && inputState.carrotStick;
  const Vec3 H = head ? head->Position() : front;
  // Without a look-at point the body's negative right axis stands for its length, which makes the
  // reach L equal to 1.
  const Vec3 X = headLookAt ? headLookAt->Position() - front : -(directionBody->Rotation() * kRight);
  const float L = Length(X);
  const Vec3 Xn = Normalized(X);
  // Leaning tilts the up direction that both stabilizers below receive, so it has to come first. A
  // roll of 0.5 leans it 40 degrees.
  if (ridden) upStabalization = AngleAxis(inputState.roll * 80, Xn) * upStabalization;

  const Vec3 A = AimVector(T, H, L);
  const float a = Length(A);
  const Vec3 An = Normalized(A);

  // Only the head is given the aim direction; the body is given just the up direction.
  headStabilization.Stabilize(directionBody, An, upStabalization, Xn, directionBody->Rotation() * kUp,
                              ForceMode::Acceleration,
                              headStabilization.vStabilizationSpeed * headStabilization.vStabilizationSpeed);
  bodyStabilization.StabilizeUp(stabalizeBody, upStabalization, stabalizeBody->Rotation() * kUp);

  if (canSwim && a >= stopDistance) {
    // Drive fades as speed nears maxVelocity, which must not be 0: at 5 of 20 it is 0.75, and at
    // 20 or more it is 0.
    attackPower = Clamp((maxVelocity - Length(V)) / maxVelocity, 0.0f, 1.0f);
    const ForceMode force = Mode(forceUseMass, false);
    if (ridden) {
      if (inputState.move != 0) {
        directionBody->AddForce(interactiveSpeed * inputState.move * attackPower * A * forceMassFactor, force);
        kickLegs = true;
      }
    } else {
      // Unridden, it pushes only when the target lies ahead, and harder the farther ahead: m = 10
      // gives a factor of 5.
      const float m = Dot(A, Xn);
      if (m > 0) directionBody->AddForce(attackPower * (0.4f * m + 1) * A * forceMassFactor, force);
    }
  }

  if (inputState.jump) RequestJump();

  // The wrap period is exactly one cycle of the sine, so the jaw moves on without a jump while the
  // argument stays small.
  const float J = ridden ? jawPower * inputState.pitch : jawPower * std::sin(3 * Wrapped(now, kTwoPi / 3));

  if (!suckZones.IsEmpty()) {
    // A shut mouth gives 0; jaws 60 degrees apart give half of openMouthSuckRatio.
    const float open = openMouthSuckRatio * (1 - MouthClosure());
    for (const Ref<zvJawSuckZone>& zone : suckZones)
      if (zone) zone->power = open;
  }

  if (J != 0 && topJaw) {
    const Vec3 jawUp = AngleAxis(J * 150, topJaw->Owner()->Forward()) * kUp;
    headStabilization.StabilizeUp(topJaw, jawUp, topJaw->Rotation() * kUp);
  }

  if (kickLegs) {
    const float s = legPower * std::sin(sinFact * Wrapped(now * sinFact, kTwoPi));
    KickLegs(s, torqueMassFactor, torqueUseMass);
  }
}

// Riding.

void zvAlligatorController::ReleaseControls() {
  isControlled = false;
  inputState.Reset();
}

void zvAlligatorController::UpdateInteraction(const Ref<zvPlayer>& player, const Ref<SceneObject>& carrotStick) {
  // Without a player or actions the last input stays in force.
  if (!player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  const Vec2 stick = actions.Move.Value();
  inputState.steer = stick.x;
  inputState.pitch = stick.y;
  inputState.jump = actions.Jump.WasPressed();
  // Reverse is weaker: full reverse alone gives -0.75.
  inputState.move = actions.Accelerate.Value() - 0.75f * actions.Reverse.Value();
  inputState.carrotStick = carrotStick;
  inputState.roll = -actions.CopterYaw.Value();
}

void zvAlligatorController::RequestJump() {
  // The interval also keeps a jump flag still set at the next physics step from launching twice.
  if (!stabalizeBody || !IsGrounded() || Clock::Now() - lastJumpTime <= minJumpInterval) return;
  // Multiplying by the mass makes the gain in speed the same for any body: a jumpForce of 6 adds 6
  // m/s along the body's up.
  stabalizeBody->AddForce(stabalizeBody->Rotation() * kUp * stabalizeBody->Mass() * jumpForce, ForceMode::Impulse);
  lastJumpTime = Clock::Now();
}

bool zvAlligatorController::IsGrounded() {
  static const LayerMask kGround =
      LayerMask::Named({"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera", "Mechanics"});
  // With no hit the distance reads as the maximum; otherwise the nearest hit of all the checks
  // wins.
  groundDistance = maxGroundDist;
  bool grounded = false;
  for (const Ref<SceneObject>& check : groundChecks) {
    if (!check) continue;
    const auto hit = CastRay(check->Position(), kDown, maxGroundDist, kGround, QueryTriggers::Ignore);
    if (!hit) continue;
    grounded = true;
    groundDistance = std::min(groundDistance, hit->distance);
  }
  return grounded;
}

// Damage.

void zvAlligatorBase::HitByBullet(int killPower) {
  // A power of 40 takes 80 health. Clamping at 0 lets the equality test below catch a hit that
  // overshoots.
  health = std::max(0, health - 2 * killPower);
  if (health == 0) KillAlligator();
}

void zvAlligatorController::HitByBullet(int killPower) {
  if (invincible) return;
  zvAlligatorBase::HitByBullet(killPower);
}

void zvAlligatorBase::HitByExplosion() {
  if (invincible) return;
  health = 0;
  KillAlligator();
}

void zvAlligatorController::HitByExplosion() {
  if (invincible) return;
  // Fireproof alligators also withstand blasts, losing 50 each time: one with 150 health dies at
  // the third.
  if (!fireProof) return zvAlligatorBase::HitByExplosion();
  health -= 50;
  if (health <= 0) KillAlligator();
}

void zvAlligatorBase::HitByFire() {
  if (onFire) return;
  if (!fireStarter) fireStarter = Owner()->GetOrAdd<zvFireStarter>();
  fireStarter->firePrefab = zvFireManager::defaultFlamePrefab();
  fireStarter->SpreadFire();
  onFire = true;
}

void zvAlligatorController::HitByFire() {
  // onFire is tested here too, because the base call returns silently when already burning and a
  // second countdown would start.
  if (invincible || fireProof || onFire) return;
  zvAlligatorBase::HitByFire();
  Start(BurnOut());
}

Routine zvAlligatorBase::BurnOut() {
  co_await Seconds(5);
  onFire = false;
  KillAlligator();
}

void zvAlligatorBase::KillAlligator() {
  if (isDead) return;
  // Set before anything else, so a second lethal hit can't leave another wreck. The wreck is
  // placed before the destruction because it takes its position from this object or one it refers
  // to.
  isDead = true;
  ExplodeAlligator();
  Destroy(Owner());
}

void zvAlligatorController::KillAlligator() {
  if (isDead) return;
  // Sent before the base call, while the object that hears it still exists; the isDead test above
  // keeps it to one message.
  if (fireProof) Owner()->Send("NotifyAlligator", {}, IfUnheard::Ignore);
  zvAlligatorBase::KillAlligator();
}

void zvAlligatorBase::ExplodeAlligator() {
  // Without a set explosion point the pieces appear at the alligator's own position and rotation.
  // Either prefab may be absent.
  const Ref<SceneObject> at = explosionPosition ? explosionPosition : Owner();
  const Vec3 position = at->Position();
  const Quat rotation = at->Rotation();
  if (explodedAlligator) Instantiate(explodedAlligator, position, rotation);
  if (alligatorPieces) Instantiate(alligatorPieces, position, rotation);
}

// The avatars' fire.

void zvCHAPSBehaviourAlligator::Ignite() {
  // Looked up on the same object at the first ignition if it wasn't assigned.
  if (!alligator) alligator = Get<zvAlligatorBase>();
  if (alligator && !alligator->IsBurning()) alligator->HitByFire();
}

// The saddle.

void zvAlligatorSaddleSeat::ActivatePlayerControl(const Value& table) {
  isControlled = true;
  if (rider) rider->ActivatePlayerControl(table);
}

void zvAlligatorSaddleSeat::DeactivatePlayerControl(const Value& table) {
  // The flag is cleared and its old value tested in one step, so a release with no control before
  // it doesn't reach the rider.
  const bool wasControlled = std::exchange(isControlled, false);
  if (wasControlled && rider) rider->DeactivateControls();
}

// Limbs.

void zvAlligatorLimb::HitByFire() {
  if (alligator) alligator->HitByFire();
}
bool zvAlligatorLimb::IsBurning() { return alligator && alligator->onFire; }
void zvAlligatorLimb::EndBurning() {
  if (alligator) alligator->EndBurning();
}
void zvAlligatorLimb::HitByBullet(const zvBulletMessage& message) {
  // Power adds up per limb. Hits of zero power are held back until the limb has taken some real
  // damage, then passed on like the rest.
  shotCount += message.killPower;
  if (shotCount > 0 && alligator) alligator->HitByBullet(message);
}
void zvAlligatorLimb::HitByBullet(int killPower) {
  if (alligator) alligator->HitByBullet(killPower);
}
void zvAlligatorLimb::HitByNerf() {
  if (alligator) alligator->HitByNerf();
}
void zvAlligatorLimb::HitByExplosion() {
  if (alligator) alligator->HitByExplosion();
}
void zvAlligatorLimb::AddMystery() {
  if (alligator) alligator->AddMystery();
}
Ref<SceneObject> zvAlligatorLimb::GetMysteryParent() { return alligator ? alligator->Owner() : nullptr; }

}  // namespace game
