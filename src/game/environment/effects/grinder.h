#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Grinds up what is put into it. Does nothing yet.
// TODO(grinders): only declared.
class zvGrinder : public Component {
  ZV_TYPE(zvGrinder, Component);

 public:
  Ref<Text> collectedDisplay;
  bool hasChecked = false;

  virtual void AddVermin() { LogNotBuilt("zvGrinder.AddVermin"); }
};

}  // namespace game
