#pragma once

#include "game/prelude.h"

namespace game {

/// The physical body of a creature: its limbs, either limp or following an animated rig.
// TODO(body): only declared.
class zvRagdoll : public Component {
  ZV_TYPE(zvRagdoll, Component);

 public:
  void ResolveLimbs() {}
};

}  // namespace game
