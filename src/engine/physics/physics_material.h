#pragma once

#include "engine/object/enum.h"
#include "engine/object/object.h"

namespace engine {

/// How the figures of two touching surfaces become one. Where they disagree, the later in this list wins.
ZV_ENUM(Combine, Average, Minimum, Multiply, Maximum);

/// How a surface grips and bounces. Authored under `physics/`; a collider without one has these defaults.
class PhysicsMaterial : public Asset {
  ZV_TYPE(PhysicsMaterial, Asset);

 public:
  static constexpr float kDefaultFriction = 0.6f;

  float dynamicFriction = kDefaultFriction;
  float staticFriction = kDefaultFriction;
  float bounciness = 0;  ///< 0 to 1.
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;
};

}  // namespace engine
