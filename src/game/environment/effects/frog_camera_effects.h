#pragma once

#include "game/prelude.h"

namespace game {

/// A render effect that a carried item lays over its frog's view. Does nothing yet.
// TODO(older frogs): the effect itself.
class zvFrogOverrideCameraRenderEffect : public Component {
  ZV_TYPE(zvFrogOverrideCameraRenderEffect, Component);
};

}  // namespace game
