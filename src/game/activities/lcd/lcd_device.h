#pragma once

#include "game/prelude.h"

namespace game {

/// A handheld game with a liquid-crystal screen.
// TODO(handheld games): its programs, buttons and screen elements; until then it starts and resets nothing.
class zvLCDDevice : public Component {
  ZV_TYPE(zvLCDDevice, Component);

 public:
  /// Sets it up once.
  virtual void Init() {}
  /// Back to the start of its programs.
  virtual void ResetDevice() {}
};

}  // namespace game
