#pragma once

#include "game/prelude.h"

namespace game {

/// What each tick of an automatic animation is told.
struct zvAutoAnimationData {
  float time = 0;  ///< Seconds since the first tick.
};

/// The base of what acts on the ticks of the animation behaviour on its object.
// TODO(body): only declared; nothing ticks it yet.
class zvAutoAnimationComponent : public Component {
  ZV_TYPE(zvAutoAnimationComponent, Component);

 public:
  virtual void UpdateAnimation(const zvAutoAnimationData& data) {}
};

}  // namespace game
