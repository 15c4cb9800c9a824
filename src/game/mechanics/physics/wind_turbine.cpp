/*
 * Each physics step reads the shared wind, damps the head's rotation, turns the head toward the
 * wind and spins the fan by how well the two line up. Without a head the fan gets no wind torque
 * either.
 */
#include "game/mechanics/physics/wind_turbine.h"

#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvWindTurbine, "zvPhysics") {
  ZV_FIELDS(turbineHead, turbineFan, stability, speed, spinForce, maxStrength, minStrength, angularVelocityController,
            headingController);
}

void zvWindTurbine::Started() {
  // Fans start at different spins, so that a row of turbines never turns in step.
  if (turbineFan)
    turbineFan->AddTorque(turbineFan->Owner()->Right() * ((RandomRange(0.0f, 1.0f) - 0.5f) * 2),
                          ForceMode::VelocityChange);
}

void zvWindTurbine::PhysicsStep() {
  if (!turbineHead) return;
  const float s = zvWindManager::GetStrength();
  const Vec3 w = zvWindManager::GetDirection();
  const Vec3 r = turbineHead->Owner()->Right();
  const float dt = Clock::Delta();
  const float k = Dot(w, r);

  turbineHead->AddTorque(angularVelocityController.Update(-turbineHead->AngularVelocity(), dt),
                         ForceMode::Acceleration);
  // The cross product is the axis that turns r toward w, and it shrinks to zero as they line up.
  const Vec3 heading = headingController.Update(Cross(r, w), dt);
  // With the default factors, s = 0.5 and k = 1 scale the heading by 10 + 0.5 × 200 × 0.1 = 20; at
  // k = 0 minStrength remains.
  turbineHead->AddTorque(heading * (minStrength + s * std::abs(k) * maxStrength * spinForce), ForceMode::Acceleration);

  // The cube keeps the sign of k, so wind from behind spins the fan backwards, and it punishes
  // poor alignment: 0.5 becomes 0.125.
  if (turbineFan) turbineFan->AddRelativeTorque(kRight * (spinForce * k * k * k * s), ForceMode::Acceleration);
}

}  // namespace game
