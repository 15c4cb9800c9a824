#pragma once

#include "game/prelude.h"

namespace game {

/// Throws a prop.
// TODO(props): only declared.
class zvLaunchPropItemController : public Component {
  ZV_TYPE(zvLaunchPropItemController, Component);

 public:
  /// Marks its projectile, if it has one, as no longer in flight.
  void EndFlight() {}
};

}  // namespace game
