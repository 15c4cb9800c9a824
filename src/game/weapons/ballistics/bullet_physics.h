#pragma once

#include "game/prelude.h"

namespace game {

/// The ballistic constants of one projectile, in metres, kilograms and seconds.
struct BulletData {
  ZV_STRUCT(BulletData);

  float muzzleVelocity = 10;  ///< Launch speed, and the reference for the tests of slowness.
  float m = 0.2f;             ///< Mass; it must be positive.
  float r = 0.05f;            ///< Radius of the cross-section and of the hit test's sphere.
  float C_d = 0.5f;
  float C_l = 0.5f;
  Vec3 windSpeedVector{0};  ///< Velocity of the air.
  float rho = 1.225f;       ///< Air density.
};

/// The aerodynamic accelerations of a projectile.
class BulletPhysics {
 public:
  static Vec3 CalculateBulletDragAcc(const BulletData& bulletData, const Vec3& bulletVel);
  /// Along `bulletUpDir`, which is not normalised.
  static Vec3 CalculateBulletLiftAcc(const BulletData& bulletData, const Vec3& bulletVel, const Vec3& bulletUpDir);
  /// The gravity-only step, for estimates of time.
  static void CurrentIntegrationMethod(float timeStep, const Vec3& currentPosition, const Vec3& currentVelocity,
                                       Vec3& newPosition, Vec3& newVelocity);
};

/// Steps of a projectile's flight under a gravity of its own.
class IntegrationMethods {
 public:
  /// Ballistics keep to this whatever the engine's gravity is.
  static constexpr Vec3 gravityVec{0, -9.81f, 0};

  /// One explicit trapezoid step under gravity, drag and lift, with lift along `upVec`.
  static void Heuns(float timeStep, const Vec3& currentPos, const Vec3& currentVel, const Vec3& upVec,
                    const BulletData& bulletData, Vec3& newPos, Vec3& newVel);
  /// One semi-implicit Euler step under gravity alone: velocity first, then position with it.
  static void BackwardEuler(float timeStep, const Vec3& currentPos, const Vec3& currentVel, Vec3& newPos, Vec3& newVel);
};

}  // namespace game
