#pragma once

#include "game/prelude.h"

namespace game {

/// Removes a piece of debris once it has come to rest or fallen out of the world.
// TODO(mechanics): only declared.
class zvAutoDestroy : public Component {
  ZV_TYPE(zvAutoDestroy, Component);
};

}  // namespace game
