#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

/// Pushes and turns the body on its object in every step, in newtons and newton metres.
class ConstantForce final : public Component {
  ZV_TYPE(ConstantForce, Component);

 public:
  Vec3 force;
  Vec3 relativeForce;  ///< Along the body's own axes.
  Vec3 torque;
  Vec3 relativeTorque;

 protected:
  void PhysicsStep() override;
};

}  // namespace engine
