#pragma once

#include "game/prelude.h"

namespace game {

/// Dents a bicycle's or moped's frame where it is hit.
// TODO(bikes): the dents; only what the breakable bike asks for.
class zvBMXDamage : public Component {
  ZV_TYPE(zvBMXDamage, Component);

 public:
  void ProcessExternalImpact(const Vec3& /*position*/, const Vec3& /*velocity*/) {}
};

/// Drives a bicycle or moped, and reports what it runs into.
// TODO(bikes): the two-wheeler physics; only the impact report that the breakable bike listens to.
class zvBMXSystem : public Component {
  ZV_TYPE(zvBMXSystem, Component);

 public:
  Event<> onImpact;
  Vec3 m_sumImpactVelocity{0};  ///< Local; during `onImpact`, the mean of the report's collisions.
};

}  // namespace game
