#pragma once

#include "game/prelude.h"

namespace game {

/// One body of water.
class zvWaterInterface : public Component {
  // TODO(environment): zones, waves and registration. Until then it is flat and endless.
  ZV_TYPE(zvWaterInterface, Component);

 public:
  virtual float GetWaterHeightAtLocation(const Vec3& position) { return Owner()->Position().y; }
};

}  // namespace game
