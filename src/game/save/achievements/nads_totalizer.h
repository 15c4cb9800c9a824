#pragma once

#include "game/core/counters/nads_behaviour.h"
#include "game/prelude.h"

namespace game {

/// The base of a display of a counter's total.
class zvNADSTotalizer : public zvNADSBehaviour {
  ZV_TYPE(zvNADSTotalizer, zvNADSBehaviour);

 public:
  bool resetNadsOnStart = false;

 protected:
  void Initialize() override;
};

}  // namespace game
