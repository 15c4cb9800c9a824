#pragma once

#include "game/prelude.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

/// Draws where a held throwable will fly, five seconds ahead.
class zvProjectileFlightPath : public zvProjectileComponent {
  ZV_TYPE(zvProjectileFlightPath, zvProjectileComponent);

 public:
  int lineReference = -1;  ///< None yet.

  void DrawTrajectoryPath(float launchVelocity, const Vec3& launchVector, const Ref<SceneObject>& launchPoint);
  void Clear();
  /// The high and the low elevation, in degrees, that reach `launchVector` under plain gravity; empty out of reach.
  static void CalculateAngleToHitTarget(float launchVelocity, const Vec3& launchVector, std::optional<float>& theta1,
                                        std::optional<float>& theta2);
};

/// Draws the arc of the placement tool and finds where it lands.
class zvFAPSProjectionPath : public Component {
  ZV_TYPE(zvFAPSProjectionPath, Component);

 public:
  BulletData bulletData;
  int lineReference = -1;
  bool checkWater = true;  ///< Keep the arc on the water's surface.

  void DrawPath(const Vec3& launchVector, const Ref<SceneObject>& launchPoint, Vec3& destinationPosition,
                Vec3& destinationNormal);
};

/// Fixed steps in five seconds of flight.
int PreviewStepCount();

}  // namespace game
