#pragma once

#include "game/core/counters/nads_behaviour.h"
#include "game/prelude.h"

namespace game {

/// Shows the world's value of a counter on a label.
class zvNADSDisplay : public zvNADSBehaviour {
  ZV_TYPE(zvNADSDisplay, zvNADSBehaviour);

 public:
  Ref<Text> displayText;

  void UpdateDisplay() override;

 protected:
  void LateFrame() override;

 private:
  std::optional<int> _lastCheck;
  bool _ready = false;
};

}  // namespace game
