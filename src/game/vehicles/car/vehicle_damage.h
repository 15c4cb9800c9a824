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

}  // namespace game
