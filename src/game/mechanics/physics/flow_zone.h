#pragma once

#include "game/prelude.h"

namespace game {

/// A fan's stream of air, switched on and off.
// TODO(flow zones): the stream itself, which pushes, spins and limps what is in it.
class zvFlowZone : public Component {
  ZV_TYPE(zvFlowZone, Component);

 public:
  bool startActive = true;

  bool fanActive() const { return _fanActive; }
  virtual void ActivateFan() { _fanActive = true; }
  virtual void DeActivateFan() { _fanActive = false; }

 protected:
  bool _fanActive = true;
};

/// A flow zone with blades.
// TODO(flow zones): the blades, the sound and the variable power.
class zvFanController : public zvFlowZone {
  ZV_TYPE(zvFanController, zvFlowZone);
};

}  // namespace game
