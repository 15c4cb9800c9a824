#pragma once

#include "engine/object/component.h"
#include "engine/object/list.h"

namespace engine {

/// One engine of a ship, pushing at its own place.
struct ShipEngine {
  ZV_STRUCT(ShipEngine);

  float currentThrust = 0;  ///< 0 to 1.
};

// TODO(boats): the hull's steering and thrust through the water; only what a boat's sound reads of its engines.
/// Drives a hull through water with its rudders and engines.
class ShipController final : public Component {
  ZV_TYPE(ShipController, Component);

 public:
  List<ShipEngine> engines;
};

}  // namespace engine
