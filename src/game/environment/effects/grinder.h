#pragma once

#include "game/prelude.h"

namespace game {

/// Grinds up what is put into it.
// TODO(grinders): only declared.
class zvGrinder : public Component {
  ZV_TYPE(zvGrinder, Component);

 public:
  Ref<Text> collectedDisplay;
  bool hasChecked = false;

  virtual void AddVermin() {}
};

}  // namespace game
