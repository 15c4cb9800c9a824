#pragma once

#include "game/prelude.h"

namespace game {

/// The phone's operating system.
// TODO(phone): only declared.
class zvvOS : public Component {
  ZV_TYPE(zvvOS, Component);
};

}  // namespace game
