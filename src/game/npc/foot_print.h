#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Leaves a print where its foot stands. Does nothing yet.
// TODO(footprints): the print itself; only what a walking frog calls is declared.
class zvFootPrint : public Component {
  ZV_TYPE(zvFootPrint, Component);

 public:
  Ref<SceneObject> footTransform;

  void TryPrint() { LogNotBuilt("zvFootPrint.TryPrint"); }
};

}  // namespace game
