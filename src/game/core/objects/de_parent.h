#pragma once

#include "game/prelude.h"

namespace game {

/// Makes its object a root of the scene on its first frame.
class zvDeParent : public Component {
  ZV_TYPE(zvDeParent, Component);

 protected:
  void Started() override { Owner()->SetParent(nullptr); }
};

}  // namespace game
