#pragma once

#include "game/mechanics/physics/wind.h"

namespace game {

/// A wind turbine: a head that yaws until its right axis lies along the wind, and a fan that spins with the wind.
///
/// Torques are angular accelerations, in radians per second squared.
class zvWindTurbine : public Component {
  ZV_TYPE(zvWindTurbine, Component);

 public:
  Ref<RigidBody> turbineHead;  ///< Yaws.
  Ref<RigidBody> turbineFan;   ///< Spins about its own right axis.
  float stability = 0.3f;      // Unused, kept for authored templates.
  float speed = 4;
  float spinForce = 0.1f;
  float maxStrength = 200;
  float minStrength = 10;
  VectorPid angularVelocityController{33.7766f, 0, 0.2553191f};
  VectorPid headingController{9.244681f, 0, 0.06382979f};

 protected:
  void Started() override;
  void PhysicsStep() override;
};

}  // namespace game
