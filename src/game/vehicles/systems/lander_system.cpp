/*
 * Steers and thrusts a rigid body from one input record per physics step, and switches its
 * particle thrusters along with the thrust. The steering torques and the low pull act whether or
 * not thrust is held. isThrusting lets the switch act only on a change, and volumeTarget passes
 * the same on or off state to the lander's audio.
 */
#include "game/vehicles/systems/lander_system.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvLanderSystem, "zvVehicles") {
  ZV_FIELDS_IN(kSpeeds, forceFact);
  ZV_FIELDS_IN(kFactors, torqueForce);
  ZV_FIELDS(pullLocation);
  ZV_FIELDS_IN(kFactors, dropForce);
  ZV_FIELDS(thrusters, volumeTarget, pitchTarget);
}

Ref<RigidBody> zvLanderSystem::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

void zvLanderSystem::Started() {
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->emitting = false;
  }
}

void zvLanderSystem::ProcessPhysics(const zvLanderInput& input) {
  const Ref<RigidBody> rb = body();
  if (!rb) return;
  if (torqueForce > 0) {
    rb->AddTorque(input.camRight * input.moveY * kTorquePerStick * torqueForce);
    rb->AddTorque(input.camForward * input.moveX * -kTorquePerStick * torqueForce);
  }
  // Multiplying by the mass makes dropForce an acceleration: at 1, a 500 kg body is pulled with
  // 500 N.
  if (pullLocation) rb->AddForceAtPosition(-kUp * rb->Mass() * dropForce, pullLocation->Position());
  if (input.thrust) {
    rb->AddForce(rb->Owner()->Up() * forceFact, ForceMode::VelocityChange);
    StartThrusters();
  } else {
    StopThrusters();
  }
}

void zvLanderSystem::StartThrusters() {
  // Thrust is asked for again in every step it is held; without this, Play would run each time.
  if (isThrusting) return;
  volumeTarget = 1;
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (!thruster) continue;
    thruster->emitting = true;
    thruster->Play();
  }
  isThrusting = true;
}

void zvLanderSystem::StopThrusters() {
  if (!isThrusting) return;
  volumeTarget = 0;
  // Only the emission stops: what is in the air fades out.
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->emitting = false;
  }
  isThrusting = false;
}

}  // namespace game
