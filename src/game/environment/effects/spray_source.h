#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The nozzle of a hose or spray can, opened and closed by the tool that carries it. Does nothing yet.
// TODO(spray): the spraying itself; only what a spray item calls is declared.
class zvSpraySource : public Component {
  ZV_TYPE(zvSpraySource, Component);

 public:
  void OpenSpray() { LogNotBuilt("zvSpraySource.OpenSpray"); }
  void CloseSpray() { LogNotBuilt("zvSpraySource.CloseSpray"); }
};

}  // namespace game
