#pragma once

#include "game/prelude.h"

namespace game {

/// Hops between scenes, with or without a pause on the way. Does nothing yet.
// TODO(scene hops): only the delay flag that the tip display reads; the hops and exits are not built.
class SceneHopper : public Component {
  ZV_TYPE(SceneHopper, Component);

 public:
  bool useDelay = false;  ///< A hop waits on the loading screen, where a tip can be read.

  /// The one in the loaded scenes, or a new one.
  static Ref<SceneHopper> DefaultCenter();
};

}  // namespace game
