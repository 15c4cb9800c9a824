#pragma once

#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

/// One skeleton of an avatar.
// TODO(wraps): only declared.
class zvCharacterRig : public Component {
  ZV_TYPE(zvCharacterRig, Component);

 public:
  static std::string GetAnimatedName(zvCreatureType /*type*/) { return "frog_animated"; }
};

}  // namespace game
