/*
 * Picks a random wind every 60 to 90 seconds and eases the present wind toward it over the first
 * 20. Init picks the first target, and Frame does nothing before that; afterwards Frame blends and
 * makes the later picks. The PID controller at the end shares no state with the wind.
 */
#include "game/mechanics/physics/wind.h"

namespace game {

ZV_DESCRIBE(zvWindManager, "zvPhysics") {
  ZV_FIELDS(windDirection, windStrength, windDirectionTarget, windStrengthTarget, windDirectionLast, windStrengthLast,
            windChangeInterval, lastWindChange, inited, targetReached, maxWindStrength, minWindStrength);
}

ZV_DESCRIBE(VectorPid, "zvPhysics") { ZV_FIELDS(pFactor, iFactor, dFactor, integral, lastError); }

void zvWindManager::Init() {
  if (inited) return;
  SetNewWindTarget();
  inited = true;
}

void zvWindManager::SetNewWindTarget() {
  // Blending from the present values, not from the old target, keeps the wind from jumping.
  windDirectionLast = windDirection;
  windStrengthLast = windStrength;
  windDirectionTarget = AngleAxis(RandomRange(0.0f, 2 * kMaxTurn) - kMaxTurn, kUp) * windDirectionTarget;
  windStrengthTarget = RandomRange(minWindStrength, maxWindStrength);
  windChangeInterval = RandomRange(kMinInterval, kMaxInterval);
  lastWindChange = Clock::Now();
  targetReached = false;
}

void zvWindManager::Frame() {
  if (!inited) return;
  const float since = Clock::Now() - lastWindChange;
  if (since > windChangeInterval) return SetNewWindTarget();
  if (targetReached) return;
  // Ten seconds in, t is 0.5, so a strength going from 0.4 to 0.6 stands at 0.5.
  const float t = std::min(since / kBlendSeconds, 1.0f);
  windStrength = windStrengthLast + (windStrengthTarget - windStrengthLast) * std::max(t, 0.0f);
  windDirection = Slerp(windDirectionLast, windDirectionTarget, t);
  if (t >= 1) targetReached = true;
}

Vec3 VectorPid::Update(const Vec3& error, float dt) {
  integral += error * dt;
  // While lastError is still zero, as on a new controller's first call, this is the whole error
  // divided by dt.
  const Vec3 derivative = (error - lastError) / dt;
  lastError = error;
  return pFactor * error + iFactor * integral + dFactor * derivative;
}

}  // namespace game
