#pragma once

#include "game/prelude.h"

namespace game {

/// Pays into a counter once, when an avatar touches it.
// TODO(collectables): only declared.
class zvCollectableAvatarNADS : public Component {
  ZV_TYPE(zvCollectableAvatarNADS, Component);

 public:
  void Reset() {}
};

}  // namespace game
