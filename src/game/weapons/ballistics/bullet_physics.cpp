/*
 * Works out drag and lift as accelerations and advances a position and velocity by one time step.
 * Heuns samples gravity, drag and lift twice per step, while BackwardEuler knows gravity alone and
 * serves CurrentIntegrationMethod. Nothing is stored here, so the caller must carry the new
 * position and velocity into the next step.
 */
#include "game/weapons/ballistics/bullet_physics.h"

namespace game {

ZV_DESCRIBE(BulletData, "zvBallistics") { ZV_FIELDS(muzzleVelocity, m, r, C_d, C_l, windSpeedVector, rho); }

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kLeastSpeed = 0.00001f;  ///< Below it a projectile moves with the air.

/// Dynamic pressure times the cross-section, over the mass: what a coefficient of 1 gives.
float AeroFactor(const BulletData& data, float speed) {
  // With r 0.05, rho 1.225, m 0.2 and a speed of 10 this gives about 2.4 m/s², so a coefficient of
  // 0.5 yields 1.2.
  return data.r * (data.r * kPi) * (speed * (speed * (data.rho * 0.5f))) / data.m;
}

}  // namespace

Vec3 BulletPhysics::CalculateBulletDragAcc(const BulletData& bulletData, const Vec3& bulletVel) {
  // Drag acts against the motion through the air, not over the ground: a tail wind faster than the
  // projectile pushes it forward.
  const Vec3 relative = bulletVel - bulletData.windSpeedVector;
  const float speed = Length(relative);
  // Guards the division by speed below, which has no direction to give at rest in the air.
  if (speed <= kLeastSpeed) return Vec3(0);
  const float acceleration = bulletData.r * (bulletData.r * kPi) *
                             (bulletData.C_d * (speed * (speed * (bulletData.rho * 0.5f)))) / bulletData.m;
  return -(relative / speed) * acceleration;
}

Vec3 BulletPhysics::CalculateBulletLiftAcc(const BulletData& bulletData, const Vec3& bulletVel,
                                           const Vec3& bulletUpDir) {
  const float speed = Length(bulletVel - bulletData.windSpeedVector);
  return bulletUpDir * (bulletData.C_l * AeroFactor(bulletData, speed));
}

void BulletPhysics::CurrentIntegrationMethod(float timeStep, const Vec3& currentPosition, const Vec3& currentVelocity,
                                             Vec3& newPosition, Vec3& newVelocity) {
  IntegrationMethods::BackwardEuler(timeStep, currentPosition, currentVelocity, newPosition, newVelocity);
}

void IntegrationMethods::Heuns(float timeStep, const Vec3& currentPos, const Vec3& currentVel, const Vec3& upVec,
                               const BulletData& bulletData, Vec3& newPos, Vec3& newVel) {
  const auto acceleration = [&](const Vec3& velocity) {
    return gravityVec + BulletPhysics::CalculateBulletDragAcc(bulletData, velocity) +
           BulletPhysics::CalculateBulletLiftAcc(bulletData, velocity, upVec);
  };
  const Vec3 a1 = acceleration(currentVel);
  const Vec3 predicted = currentVel + a1 * timeStep;
  // The second sample is taken at the predicted velocity, and the two are averaged. Under gravity
  // alone, from rest with a step of 0.1 s, the fall is 0.04905 m, the exact value.
  const Vec3 a2 = acceleration(predicted);
  newVel = currentVel + (timeStep / 2) * (a1 + a2);
  // The position uses the predictor's velocity, not the corrected one.
  newPos = currentPos + (timeStep / 2) * (currentVel + predicted);
}

void IntegrationMethods::BackwardEuler(float timeStep, const Vec3& currentPos, const Vec3& currentVel, Vec3& newPos,
                                       Vec3& newVel) {
  newVel = currentVel + gravityVec * timeStep;
  // Because the new velocity is used, a fall from rest over 0.1 s comes to 0.0981 m, twice the
  // exact distance; the gap shrinks with the step.
  newPos = currentPos + newVel * timeStep;
}

}  // namespace game
