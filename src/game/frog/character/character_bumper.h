#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// The sphere in front of an older frog's body. Does nothing yet.
// TODO(older frogs): the bumper itself; only its frog is declared.
class zvCharacterBumper : public Component {
  ZV_TYPE(zvCharacterBumper, Component);

 public:
  Ref<zvFrogPlayer> frogPlayer;
};

}  // namespace game
