#pragma once

#include "game/core/objects/interaction_focus.h"
#include "game/prelude.h"

namespace game {

/// An interaction focus that knows the frog it hangs from, if any.
// TODO(objects): only declared.
class zvInteractiveObject : public zvInteractionFocus {
  ZV_TYPE(zvInteractiveObject, zvInteractionFocus);

 public:
  bool initialized = false;

  virtual void Initialize() {}
};

}  // namespace game
