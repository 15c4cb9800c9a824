#pragma once

#include "game/prelude.h"

namespace game {

/// A treadmill's belt: drives whatever touches it along the belt, backward by default.
class zvTreadMillConveyorBelt : public Component {
  ZV_TYPE(zvTreadMillConveyorBelt, Component);

 public:
  bool useCustomDirection = false;
  Vec3 direction;              ///< World space, when `useCustomDirection`.
  float forwardFactor = -1;    ///< Along the belt's forward axis otherwise.
  bool useMassFactor = false;  ///< Drives by a tenth of the body's mass, in kilograms.
  bool fromSurface = true;     ///< At the point of contact, else harder at the centre of mass.
  float speed = 1;

 protected:
  void CollisionBegan(const Collision& collision) override { Drive(collision); }
  void CollisionStayed(const Collision& collision) override { Drive(collision); }

 private:
  void Drive(const Collision& collision);
};

}  // namespace game
