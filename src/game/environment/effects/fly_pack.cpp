/*
 * Steers a worn pack's body, brakes its fall and runs its wings, sound and thruster particles.
 * PhysicsStep turns the body towards the wish that UpdateControls left in `desiredUp`, and decides
 * `flap`. Frame reads that flag to beat or rest the wings and to set `volumeTarget`, which
 * LateFrame then eases the sound towards. Thrust is apart from this: UpdateImpulse spends from the
 * budget that LateFrame rests.
 */
#include "game/environment/effects/fly_pack.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvFlyWing, "zvEffects") { ZV_FIELDS(wing, startRot, fact, maxRot, wingSpeed); }

ZV_DESCRIBE(zvFlyPack, "zvEffects") {
  ZV_FIELDS(thrusters, wings, isThrusting, thrustActive, power, maxThruster, audioSource, thrustersActivatedTime,
            volumeTarget, beatWingTime, glideTime, col, bodyStabilization, upResistance, desiredUp, flap);
  ZV_OPERATIONS(StartThrusters, StopThrusters);
}

void zvFlyWing::UpdateWing(float time) {
  if (!wing) return;
  // The fraction of the present beat: at time 3.3 and wingSpeed 2, 6.6 beats leave 0.6. Half a
  // sine wave then swings the wing out and back without crossing to the other side.
  const float beat = std::clamp(time * wingSpeed - std::floor(time * wingSpeed), 0.0f, 1.0f);
  Vec3 angles = wing->LocalEuler();
  angles.z = fact * maxRot * std::sin(kPi * beat);
  wing->SetLocalEuler(angles);
}

void zvFlyWing::Reset() {
  if (!wing) return;
  Vec3 angles = wing->LocalEuler();
  angles.z = startRot;
  wing->SetLocalEuler(angles);
}

void zvFlyPack::Started() {
  if (!audioSource) audioSource = Get<AudioSource>();
  thrustersActivatedTime = beatWingTime = glideTime = Clock::Now();
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->Pause();
  }
}

float zvFlyPack::UpdateImpulse() { return zvThrustBudget::Spend(*this, kSpendRate); }

void zvFlyPack::StartThrusters() {
  if (isThrusting) return;
  beatWingTime = Clock::Now();
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->Play();
  }
  isThrusting = true;
}

void zvFlyPack::StopThrusters() {
  if (!isThrusting) return;
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->Pause();
  }
  isThrusting = false;
}

void zvFlyPack::UpdateControls(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  constexpr float kMostPitch = 90;  // Degrees, at a full stick.
  desiredUp = AngleAxis(player->GetPlayerMoveInput().y * kMostPitch, Owner()->Right()) * kUp;
}

void zvFlyPack::PhysicsStep() {
  // Cleared first, so that each early return below leaves the wings at rest.
  flap = false;
  const Ref<RigidBody> body = col ? col->AttachedBody() : nullptr;
  if (!body) return;
  if (body->IsKinematic()) {
    // Keeps the glide clock fresh while the body is kinematic, so that a fall right after its
    // release gets the full brake.
    glideTime = Clock::Now();
    return;
  }
  const Vec3 back = -body->Owner()->Forward();
  bodyStabilization.StabilizeFwd(body, desiredUp, back);
  const float facing = back.y;
  if (facing <= 0) return;
  const float fall = body->Velocity().y;
  if (fall < 0) {
    // Two seconds into a fall the brake is 1 - 2 / 5 = 0.6; falling at 10 with the back straight
    // up and upResistance 1, the force is 6 upwards. From five seconds on it is 0 and the wings
    // stop.
    const float brake = std::clamp(1 - (Clock::Now() - glideTime) / kGlideSeconds, 0.0f, 1.0f);
    body->AddForce({0, -fall * brake * facing * upResistance, 0});
    flap = brake > 0;
  } else {
    // Rising or level flight restarts the five seconds.
    glideTime = Clock::Now();
    flap = true;
  }
}

void zvFlyPack::Frame() {
  if (flap) {
    for (zvFlyWing& wing : wings) wing.UpdateWing(Clock::Now());
    if (audioSource && !audioSource->IsPlaying()) {
      audioSource->volume = 1;
      audioSource->Play();
    }
    volumeTarget = 1;
  } else {
    volumeTarget = 0;
    for (zvFlyWing& wing : wings) wing.Reset();
  }
}

void zvFlyPack::LateFrame() {
  const bool stepped = _budget.Rest(*this);
  if (audioSource && audioSource->IsPlaying()) {
    audioSource->volume += (volumeTarget - audioSource->volume) * kVolumeEasing;
  }
  if (stepped) thrustActive = false;
}

}  // namespace game
