#pragma once

#include "game/prelude.h"

namespace game {

/// Marks the object under which pooled things are kept.
class zvPoolSystem : public Component {
  ZV_TYPE(zvPoolSystem, Component);
};

}  // namespace game
