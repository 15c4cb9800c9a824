#pragma once

#include "game/prelude.h"

namespace game {

/// Names what a holster shows in place of the prop that this is on.
class zvHolsterItem : public Component {
  ZV_TYPE(zvHolsterItem, Component);

 public:
  Ref<SceneObject> replacementPrefab;
};

}  // namespace game
