#pragma once

#include "game/prelude.h"

namespace game {

/// A door that opens for whoever comes near. Only its switch is declared.
// TODO(doors): the door itself.
class zvAutoDoorTrigger : public Component {
  ZV_TYPE(zvAutoDoorTrigger, Component);

 public:
  bool isEnabled = true;  ///< While clear, the door stays shut.

  // TODO(doors): ends the door's active state; it shuts in its own time.
  void CloseDoor() {}
};

}  // namespace game
