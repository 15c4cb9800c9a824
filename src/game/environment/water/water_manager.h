#pragma once

#include "game/prelude.h"

namespace game {

/// Answers where the water is.
// TODO(environment): only declared.
class zvWaterManager : public Component {
  ZV_TYPE(zvWaterManager, Component);

 public:
  float defaultWaterLevel = 203;

  virtual float _GetWaterLevelAtPosition(const Vec3& /*position*/) { return -2000; }
};

}  // namespace game
