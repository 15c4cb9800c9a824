/*
 * Drives a sled by forces and torques on a rigid body. At the start a vehicle looks for its
 * balancer among its children; each physics step the sled turns its inputs into torque and into a
 * leaning up direction, which it hands to that balancer. The balancer, in a step of its own, turns
 * its body toward that direction and trades sideways and falling speed for grip and push while
 * enough runners touch the ground. The sled pushes `parentBody` and the balancer pushes
 * `targetBody`; the two are set separately and must be the same body for the lean to reach the
 * sled.
 */
#include "game/vehicles/systems/ground_vehicle.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/play_clip_proxy.h"
#include "game/environment/effects/track_renderer.h"
#include "game/vehicles/systems/flying_vehicle.h"

namespace game {

ZV_DESCRIBE(zvGroundVehicle, "zvVehicle") {
  ZV_FIELDS(steerInput, throttleInput, impulseHeld, parentBody, balanceVehicle);
  ZV_OPERATIONS(TryImpulse, Freeze, UnFreeze, SetControlled, SetDeactivated);
}
ZV_DESCRIBE(zvSledController, "zvVehicle") {
  ZV_FIELDS(throttlePower, steerPower, engineSpeed, engineSpeedSide, fartParticle, fartLocation, lastFart, fartClips,
            fartInterval, hips, arseUp, arseDown, fullPower, myFwd, isLocked, sitCollider);
  ZV_OPERATIONS(PlayFart);
}
ZV_DESCRIBE(zvBalanceVehicle, "zvVehicle") {
  ZV_FIELDS(targetBody, stabilize, stability, stablizationSpeed, stabilizationNormal, trackRenderers, currentHeight,
            targetLevitationHeight, threshold, ascendForce, risePower, fallFactor);
  ZV_OPERATIONS(SetStablilizationNormal);
}

// Ground vehicle.

void zvGroundVehicle::Started() {
  if (!balanceVehicle) balanceVehicle = Owner()->GetInChildren<zvBalanceVehicle>();
  // Runs after the lookup, so that an override can already use `balanceVehicle`, which may still
  // be null.
  InitVehicle();
}

float zvGroundVehicle::GetCurrentY() { return GetLocation().y; }

Vec3 zvGroundVehicle::GetLocation() { return parentBody ? parentBody->Position() : Owner()->Position(); }

// Sled.

Ref<zvPlayClipProxy> zvSledController::playClipProxy() {
  if (!_playClipProxy) _playClipProxy = Get<zvPlayClipProxy>();
  return _playClipProxy;
}

void zvSledController::InitVehicle() {
  _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ Serial());
  // Starts the wait as a puff would, so the first impulse also has to sit out `fartInterval`.
  lastFart = Clock::Now();
}

void zvSledController::TryImpulse() {
  // Six draws in ten of 0..9 give the loud puff.
  constexpr int kQuietDraws = 3;
  constexpr float kLoudPush = 4;      // Metres per second.
  constexpr float kQuietPush = 1.2f;  // Metres per second.
  const float now = Clock::Now();
  if (now - lastFart <= fartInterval) return;
  float push = kQuietPush;
  if (_chance.Range(0, 10) > kQuietDraws) {
    PlayFart();
    push = kLoudPush;
  }
  if (parentBody && fartLocation) {
    // A velocity change ignores mass; applied away from the centre of mass, it spins the sled as
    // well as moving it.
    parentBody->AddForceAtPosition(fartLocation->Forward() * push, fartLocation->Position(), ForceMode::VelocityChange);
  }
  lastFart = now;
}

void zvSledController::PlayFart() {
  constexpr float kVolume = 0.55f;
  constexpr float kLowestPitch = 0.8f;
  constexpr float kHighestPitch = 1.5f;
  const Vec3 where = fartLocation ? fartLocation->Position() : Owner()->Position();
  if (!fartClips.IsEmpty()) {
    const Ref<AudioClip> clip = fartClips[_chance.Range(0, fartClips.Count())];
    const float pitch = _chance.Range(kLowestPitch, kHighestPitch);
    if (const Ref<zvPlayClipProxy> proxy = playClipProxy()) proxy->PlayAudioClip(clip, where, kVolume, pitch);
  }
  if (fartParticle && fartLocation) Instantiate(fartParticle, where, fartLocation->Rotation());
}

void zvSledController::Frame() {
  const Ref<SceneObject>& pose = impulseHeld ? arseUp : arseDown;
  if (hips && pose) hips->SetLocalPosition(pose->LocalPosition());
}

void zvSledController::PhysicsStep() {
  constexpr float kEngineSmoothing = 0.1f;  // Share of the way to the throttle each step.
  constexpr float kYawDamping = 0.9f;       // Per second.
  constexpr float kMostLean = 15;           // Degrees at full throttle.
  // Returning here also leaves `engineSpeed` as it was, so the smoothing resumes from the old
  // value once the body moves freely again.
  if (!parentBody || parentBody->IsKinematic()) return;
  const SceneObject& object = *parentBody->Owner();
  const Vec3 forward = object.Forward();
  const Vec3 right = object.Right();
  // From rest at full throttle this gives 0.1, 0.19, 0.271 and so on. The share is per step, so
  // the lag shortens when physics steps more often.
  engineSpeed += (throttleInput - engineSpeed) * kEngineSmoothing;
  parentBody->AddTorque(Vec3(0, -kYawDamping * parentBody->AngularVelocity().y, 0), ForceMode::Acceleration);
  // The cross product is the body's own up, while the damping above works about world up. With the
  // sled upright, `steerPower` 1 and full steer, the two balance at 1 / 0.9, about 1.1 radians per
  // second.
  parentBody->AddTorque(-steerPower * steerInput * Cross(forward, right), ForceMode::Acceleration);
  parentBody->AddTorque(right * throttlePower, ForceMode::Acceleration);
  // Crossing with world up keeps both parts level, so the pitch of the sled doesn't feed back into
  // the direction of the lean.
  const Vec3 lean = Cross(right, kUp) * engineSpeed + Cross(-forward, kUp) * engineSpeedSide;
  const float amount = Length(lean);
  const Vec3 direction = amount > kTinyLength ? lean / amount : kZero;
  if (balanceVehicle) {
    // Tips world up toward `direction`: on level ground a smoothed throttle of 0.5 alone gives 7.5
    // degrees, and a negative one leans it back.
    balanceVehicle->SetStablilizationNormal(AngleAxis(amount * -kMostLean, Cross(direction, kUp)) * kUp);
  }
}

// Balance vehicle.

void zvBalanceVehicle::Started() {
  constexpr float kStartingLift = 2;
  if (!targetBody) targetBody = FindTargetBody(*Owner());
  // Overrides an authored normal; a sled then replaces it from its own physics steps.
  stabilizationNormal = kUp;
  currentHeight = targetBody ? targetBody->Position().y : Owner()->Position().y;
  targetLevitationHeight = currentHeight + kStartingLift;
}

void zvBalanceVehicle::PhysicsStep() { UpdateForces(); }

void zvBalanceVehicle::UpdateForces() {
  constexpr int kRunnersNeeded = 2;
  constexpr float kGrip = 0.1f;  // Share of the sideways speed taken each step when moving fully sideways.
  constexpr float kPush = 0.1f;  // Share of the falling speed turned along the heading each step.
  if (!targetBody) return;
  const int grounded =
      static_cast<int>(std::count_if(trackRenderers.begin(), trackRenderers.end(),
                                     [](const Ref<zvTrackRenderer>& t) { return t && t->IsGrounded(); }));
  // With fewer runners down, grip, push and the upright torque all stop, and the body tumbles
  // freely.
  if (grounded < kRunnersNeeded) return;
  currentHeight = targetBody->Position().y;
  const Vec3 velocity = targetBody->Velocity();
  const Vec3 level(velocity.x, 0, velocity.z);
  const Vec3 against = Normalized(-level);
  const Vec3 forward = Owner()->Forward();
  // 0 when sliding straight along the heading, 1 when fully sideways. At 10 metres per second, 30
  // degrees off, it is 0.5, and the next line takes 10 * 0.5 * 0.1 = 0.5 off the whole level
  // speed.
  const float sideways = std::abs(Dot(Owner()->Right(), against));
  targetBody->AddForce(-level * sideways * kGrip, ForceMode::VelocityChange);
  // Climbing gives a negative value, which the clamp turns into no push. Falling at 2 while moving
  // straight ahead adds up to 0.2 metres per second, less with a steep nose, since the flattened
  // heading isn't normalised again.
  const float falling = std::max(0.0f, -(velocity.y * std::abs(Dot(forward, against))));
  targetBody->AddForce(Vec3(forward.x, 0, forward.z) * falling * kPush, ForceMode::VelocityChange);
  if (stabilize) StabilizeUpright(*targetBody, Owner()->Up(), stabilizationNormal, stability, stablizationSpeed);
}

}  // namespace game
