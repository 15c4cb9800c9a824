/*
 * Animates a pigeon by swapping prepared models and swinging its wing joints, and handles its
 * droppings and death. A flock's calls pass through zvFlockBird to zvPigeonAnimation, which starts
 * a timed routine; Frame keeps `passed` up to date and the routine turns it into a wing angle.
 * Flap and Stand share `_run`, so starting one retires the other. Shots and blasts reach the same
 * component through zvPigeonImpact and end in KillPigeon, after which `isDead` stops the routines
 * and a flock bird's droppings.
 */
#include "game/npc/wildlife/pigeon.h"

#include "game/core/objects/object.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

ZV_DESCRIBE(zvPigeonWing, "zvNPC") { ZV_FIELDS(wing, closed, mid, open, rot, isSoaring, isStanding, isFlapping); }
ZV_DESCRIBE(zvPigeonBody, "zvNPC") { ZV_FIELDS(stand, fly, soar, headRot, isSoaring, isStanding, isFlapping); }

ZV_DESCRIBE(zvPigeonAnimation, "zvNPC") {
  ZV_FIELDS(leftWing, rightWing, pigeon, flapTime, isFlapping, isStanding, passed, lastShit, minShitTime, maxShitTime,
            shitInterval, butthole, shitPrefab, featherPrefab, deadPrefab, isDead);
  ZV_OPERATIONS(Flap, Stand, KillPigeon, TakeShit);
}

ZV_DESCRIBE(zvPigeonImpact, "zvNPC") {}
ZV_DESCRIBE(zvFlockBird, "zvNPC") { ZV_FIELDS(pigeon); }

namespace {

enum class Look { Soar, Flap, Stand };

// Shows the one model of `look`, and notes it, unless it shows already.
void Show(Look look, bool& isSoaring, bool& isFlapping, bool& isStanding, const Ref<SceneObject>& soarModel,
          const Ref<SceneObject>& flapModel, const Ref<SceneObject>& standModel) {
  const bool already = look == Look::Soar ? isSoaring : look == Look::Flap ? isFlapping : isStanding;
  // The routines ask for a look every frame, so the models are touched only when it changes.
  if (already) return;
  isSoaring = look == Look::Soar;
  isFlapping = look == Look::Flap;
  isStanding = look == Look::Stand;
  if (soarModel) soarModel->SetActive(isSoaring);
  if (flapModel) flapModel->SetActive(isFlapping);
  if (standModel) standModel->SetActive(isStanding);
}

}  // namespace

// A wing glides with `open`, flaps with `mid` and stands with `closed`.
void zvPigeonWing::Soar() { Show(Look::Soar, isSoaring, isFlapping, isStanding, open, mid, closed); }
void zvPigeonWing::Flap() { Show(Look::Flap, isSoaring, isFlapping, isStanding, open, mid, closed); }
void zvPigeonWing::Stand() { Show(Look::Stand, isSoaring, isFlapping, isStanding, open, mid, closed); }
void zvPigeonBody::Soar() { Show(Look::Soar, isSoaring, isFlapping, isStanding, soar, fly, stand); }
void zvPigeonBody::Flap() { Show(Look::Flap, isSoaring, isFlapping, isStanding, soar, fly, stand); }
void zvPigeonBody::Stand() { Show(Look::Stand, isSoaring, isFlapping, isStanding, soar, fly, stand); }

void zvPigeonAnimation::Started() {
  pigeon.Soar();
  leftWing.Soar();
  rightWing.Soar();
  // Counting from now makes the first dropping wait a full interval.
  flapTime = lastShit = Clock::Now();
  // Seeded by where it starts, so that a flock's pigeons drop at their own times, the same in every run.
  const Vec3 start = Owner()->Position();
  Random chance(0x70696765u ^ std::bit_cast<uint32_t>(start.x) ^ (uint64_t{std::bit_cast<uint32_t>(start.z)} << 32));
  shitInterval = chance.Range(minShitTime, maxShitTime);
}

// Flap returns early while `isFlapping` is set, so a flag left over from before would block the
// next flap.
void zvPigeonAnimation::Disabled() { isFlapping = false; }

void zvPigeonAnimation::Frame() {
  // Five seconds into a routine this is 5 / 20 = 0.25. It is not clamped and grows past 1 when no
  // routine runs.
  if (!isDead) passed = (Clock::Now() - flapTime) / kRoutineLength;
}

void zvPigeonAnimation::Flap() {
  if (!Owner()->IsActive() || isDead || isFlapping) return;
  isStanding = false;
  // The new number ends an older routine at its next check. The flags alone would not: after Flap,
  // Stand and Flap in quick succession `isFlapping` is true again, and two flapping loops would
  // run.
  Start(Flapping(++_run));
}

void zvPigeonAnimation::Stand() {
  if (!Owner()->IsActive() || isDead || isStanding) return;
  isFlapping = false;
  isStanding = true;
  Start(Standing(++_run));
}

float zvPigeonAnimation::Beat() const {
  constexpr float kBeats = 30;
  // One beat takes 20 / 30 s, about 0.67 s. A quarter beat in, `passed` is 1/120, the angle 90
  // degrees and the result 1.
  return std::sin(Radians(passed * kBeats * 360));
}

void zvPigeonAnimation::SwingWings(float degrees) {
  // Opposite signs mirror the wings; the joint's other two angles stay as they are.
  for (auto [wing, sign] : {std::pair{leftWing.wing, 1.0f}, std::pair{rightWing.wing, -1.0f}}) {
    if (!wing) continue;
    Vec3 angles = wing->LocalEuler();
    angles.z = sign * degrees;
    wing->SetLocalEuler(angles);
  }
}

Routine zvPigeonAnimation::Flapping(int run) {
  constexpr float kSwing = 90;  // Degrees at the top of a beat.
  flapTime = Clock::Now();
  passed = 0;
  isFlapping = true;
  while (run == _run && isFlapping && !isStanding && !isDead) {
    const float x = Beat();
    SwingWings(kSwing * x);
    pigeon.Soar();
    // The open wing shows for the half of the beat at or below level, the middle one for the half
    // above.
    if (x <= 0) {
      leftWing.Soar();
      rightWing.Soar();
    } else {
      leftWing.Flap();
      rightWing.Flap();
    }
    // Tested after the pose is set, so the last frame is still drawn. Clearing the flag lets Flap
    // start again.
    if (passed >= 1) {
      isFlapping = false;
      co_return;
    }
    co_await NextFrame();
  }
}

Routine zvPigeonAnimation::Standing(int run) {
  constexpr float kTwitch = 10;  // Degrees.
  flapTime = Clock::Now();
  passed = 0;
  isStanding = true;
  while (run == _run && isStanding && !isDead) {
    pigeon.Stand();
    leftWing.Stand();
    rightWing.Stand();
    SwingWings(kTwitch * Beat());
    if (passed >= 1) {
      isStanding = false;
      co_return;
    }
    co_await NextFrame();
  }
}

void zvPigeonAnimation::KillPigeon() {
  if (isDead) return;
  // Placed first, while the pigeon's own position and rotation can still be read.
  if (deadPrefab) Instantiate(deadPrefab, Owner()->Position(), Owner()->Rotation());
  isDead = true;
  if (const auto object = zvObject::ScanUpwardForzvObject(Owner()))
    object->Destroy();
  else
    Destroy(Owner());
}

void zvPigeonAnimation::TakeShit() {
  if (shitPrefab) Instantiate(shitPrefab, butthole ? butthole->Position() : Owner()->Position(), kIdentity);
  // Noted even without a prefab, so the caller waits out another interval rather than trying again
  // each frame.
  lastShit = Clock::Now();
}

Ref<zvPigeonAnimation> zvPigeonImpact::pigeon() {
  // A failed lookup is not remembered; the next call tries again.
  if (!_pigeon) _pigeon = Get<zvPigeonAnimation>();
  return _pigeon;
}

void zvPigeonImpact::BallisticImpact(const zvBallisticImpact& impact, float /*impactMultiplier*/) {
  const float damage = impact.projectile ? impact.projectile->damage() : 0;
  // Damage of exactly 1 spares the bird, and a hit without a projectile counts as 0.
  if (damage > 1 && pigeon()) pigeon()->KillPigeon();
}

void zvPigeonImpact::ExplosiveImpact(const zvExplosionImpact& impact) {
  zvSmallCreatureImpact::ExplosiveImpact(impact);
  const Ref<zvPigeonAnimation> bird = pigeon();
  if (!bird) return;
  // Copied before the kill, because KillPigeon destroys the object and the feathers still need its
  // place.
  const Vec3 position = Owner()->Position();
  const Quat rotation = Owner()->Rotation();
  bird->KillPigeon();
  zvEmitterManager::Emit("ballistics", GetImpactName(), position, rotation, {.intensity = 1});
}

void zvFlockBird::LookUpComponents() {
  pigeon = Get<zvPigeonAnimation>();
  FlockMember::LookUpComponents();
}

// Unlike Flap, this works whether or not the bird may move, and leaves the base's Stand uncalled.
void zvFlockBird::Stand() {
  if (pigeon) pigeon->Stand();
}

void zvFlockBird::Flap() {
  if (!move) return;
  FlockMember::Flap();
  if (pigeon) pigeon->Flap();
}

void zvFlockBird::Frame() {
  // A pigeon in flight drops a dropping each `shitInterval`.
  if (!move || !pigeon || pigeon->isDead) return;
  // Time spent without `move` counts too, so a bird that rested longer than its interval drops one
  // as soon as it moves.
  if (Clock::Now() - pigeon->lastShit >= pigeon->shitInterval) pigeon->TakeShit();
}

}  // namespace game
