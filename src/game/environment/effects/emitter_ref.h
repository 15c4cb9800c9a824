#pragma once

#include "game/prelude.h"

namespace game {

/// Names an effect, for components that let content choose one.
struct zvEmitterRef {
  ZV_STRUCT(zvEmitterRef);

  std::string manager;
  std::string material;
  // Whether its user should also leave paint.
  bool useDrop = false;
  bool useMark = false;
};

}  // namespace game
