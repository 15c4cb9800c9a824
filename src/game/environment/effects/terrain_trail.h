#pragma once

#include "game/prelude.h"

namespace game {

/// A mark drawn on the ground under what it follows. Does nothing yet.
// TODO(terrain trail): the trail itself; only what it follows is declared.
class zvTerrainTrail : public Component {
  ZV_TYPE(zvTerrainTrail, Component);

 public:
  Ref<SceneObject> target;  ///< Followed in place of its own object.
};

}  // namespace game
