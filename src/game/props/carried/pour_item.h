#pragma once

#include "game/prelude.h"

namespace game::zvInteraction {

/// A carried tool that pours. Only its type is declared.
// TODO(older frogs): the pouring.
class zvPourItem : public Component {
  ZV_TYPE(zvPourItem, Component);
};

/// A carried tool that sprays. Only its type is declared.
// TODO(older frogs): the spraying.
class zvSprayItem : public Component {
  ZV_TYPE(zvSprayItem, Component);
};

}  // namespace game::zvInteraction
