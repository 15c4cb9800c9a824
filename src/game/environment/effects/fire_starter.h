#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Puts flames on the bodies of a creature. Does nothing yet.
// TODO(fire): the flames themselves.
class zvFireStarter : public Component {
  ZV_TYPE(zvFireStarter, Component);

 public:
  Ref<SceneObject> firePrefab;  ///< The flame template.

  void SpreadFire() { LogNotBuilt("zvFireStarter.SpreadFire"); }
};

}  // namespace game
