#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Points floating up where they were won. Only what a pick-up asks of it is declared.
// TODO(points display): the display itself.
class zvPointsAwarded : public Component {
  ZV_TYPE(zvPointsAwarded, Component);

 public:
  void SetAward(std::string_view /*text*/) { LogNotBuilt("zvPointsAwarded.SetAward"); }
};

}  // namespace game
