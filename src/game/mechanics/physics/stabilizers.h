#pragma once

#include "game/mechanics/physics/aim_stabilization.h"
#include "game/prelude.h"

namespace game {

/// Turns a body so that this object's up axis points along a given direction.
class zvBodyStablize : public Component {
  ZV_TYPE(zvBodyStablize, Component);

 public:
  float stability = 0.3f;
  float stablizationSpeed = 2;
  Vec3 stabilizationNormal = kUp;
  Ref<RigidBody> targetBody;

 protected:
  void PhysicsStep() override;
};

/// Keeps a body upright.
class zvStabilizeBody : public Component {
  ZV_TYPE(zvStabilizeBody, Component);

 public:
  zvAimStabilization bodyStabilization;  ///< It is the forward tuning that counts.
  Ref<RigidBody> stabilizeBody;          ///< Without one, that of the same object.

 protected:
  void Started() override;
  void PhysicsStep() override;
};

}  // namespace game
