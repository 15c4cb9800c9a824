/*
 * Emits from the object's particle system in two ways: EmitParticleSimple makes a burst or a timed
 * trickle, and EmitParticle makes tyre dust whose timing the caller carries from call to call.
 * Both do nothing until Enabled has found a system.
 */
#include "game/environment/effects/particle_emitter.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/core/stop_watch.h"

namespace game {

ZV_DESCRIBE(zvParticleEmitter, "zvEffects") {
  ZV_FIELDS(mode, useEmissionRate, emissionRate, emissionShuffle, maxLifetime, minVelocity, maxVelocity);
  ZV_FIELDS(useFixedParticleCount, fixedParticleCount, useVelocityOverride, emissionAngle, moveToWorldPosition,
            useNormalAsDirection);
}

void zvParticleEmitter::EmitParticleSimple(const Vec3& position, const Vec3& normal, int particleCount,
                                           std::optional<Color> color, const Ref<RigidBody>& body,
                                           zvStopWatch* emissionTimer) {
  if (!IsLive() || !_particles) return;
  if (useFixedParticleCount) particleCount = fixedParticleCount;
  // Comes last, so the rate wins over both the fixed and the requested count.
  if (useEmissionRate) particleCount = CountDueByRate(emissionTimer);
  if (moveToWorldPosition) Owner()->SetPosition(position);
  if (useNormalAsDirection) Owner()->SetRotation(LookRotation(normal));

  ParticleOverrides overrides{.color = color};
  for (int index = 0; index < particleCount; ++index) {
    // Drawn anew for each particle, so that a burst spreads over the cone; a moving body's
    // velocity is added.
    if (useVelocityOverride) overrides.velocity = DrawVelocity(normal) + (body ? body->Velocity() : kZero);
    _particles->Emit(1, overrides);
  }
}

float zvParticleEmitter::EmitParticle(const Vec3& position, const Vec3& wheelVelocity, const Vec3& tireVelocity,
                                      float pressureRatio, float intensityRatio, float lastParticleTime) {
  // This also guards the division by the rate at the end.
  if (!IsLive() || !_particles || emissionRate <= 0) return -1;
  Owner()->SetPosition(position);
  const float now = Clock::Now();
  // At 10 a second, 0.25 s since the last time gives 2 particles. Below one, the old time is
  // handed back so that the wait goes on adding up.
  const int count = lastParticleTime < 0 ? 1 : FloorToInt((now - lastParticleTime) * emissionRate);
  if (count < 1) return lastParticleTime;

  const float speed = Length(wheelVelocity) + Length(tireVelocity);
  const float share = mode == Mode::PressureAndSkid ? intensityRatio : InverseLerp(minVelocity, maxVelocity, speed);
  // The product only decides whether there is dust at all; it does not set a lifetime.
  if (maxLifetime * pressureRatio * share <= 0) return -1;
  _particles->Emit(count, {.position = position, .rotation = RandomRange(0.0f, 360.0f)});
  // A shuffle of 0.5 at 10 a second moves the time by up to 0.05 s either way.
  return now + RandomRange(-emissionShuffle, emissionShuffle) / emissionRate;
}

void zvParticleEmitter::Enabled() {
  _particles = Get<ParticleSystem>();
  if (!_particles) return;
  _particles->playOnEnable = false;  // It is enabled after this component.
  _particles->Stop();
}

int zvParticleEmitter::CountDueByRate(zvStopWatch* timer) const {
  // Rounded up: a frame of 0.02 s at 10 a second makes 0.2, so one particle.
  if (!timer) return CeilToInt(Clock::Delta() * emissionRate);
  // With a timer, a call gives one particle at most, and the timer restarts only when it does.
  if (timer->Seconds() * emissionRate < 1) return 0;
  timer->Restart();
  return 1;
}

Vec3 zvParticleEmitter::DrawVelocity(const Vec3& normal) const {
  const Quat tilt = AngleAxis(RandomRange(-emissionAngle / 2, emissionAngle / 2), Perpendicular(normal));
  const Quat spin = AngleAxis(RandomRange(0.0f, 360.0f), normal);
  // The tilt must act first, since spinning the normal about itself would change nothing. An angle
  // of 40 tilts by up to 20 degrees.
  return spin * tilt * Normalized(normal) * RandomRange(minVelocity, maxVelocity);
}

}  // namespace game
