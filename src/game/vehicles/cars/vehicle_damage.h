#pragma once

#include "game/prelude.h"

namespace game {

/// Dents a car's body where it is hit and colours its damage meshes.
// TODO(vehicles): the dents and the damage channel; only what the breakable car asks for.
class VehicleDamage : public Component {
  ZV_TYPE(VehicleDamage, Component);

 public:
  void ProcessExternalImpact(const Vec3& /*position*/, const Vec3& /*velocity*/) {}
  void FillChannel() {}
};

/// Drives a car's physics, and reports what it runs into.
// TODO(vehicles): the car physics; only the impact report that the breakable car listens to.
class VehicleController : public Component {
  ZV_TYPE(VehicleController, Component);

 public:
  Event<> onImpact;
  Vec3 m_sumImpactVelocity{0};  ///< Local; during `onImpact`, the mean of the report's collisions.
};

}  // namespace game
