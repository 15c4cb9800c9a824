#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The point that an older frog's follow camera looks at. Does nothing yet.
// TODO(older frogs): the focus itself.
class zvCameraFocusTarget : public Component {
  ZV_TYPE(zvCameraFocusTarget, Component);

 public:
  void StartFrog() { LogNotBuilt("zvCameraFocusTarget.StartFrog"); }
};

}  // namespace game
