#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Makes a projectile stick in what it hits. Does nothing yet.
// TODO(fixing projectiles): only declared.
class zvFixingProjectileComponent : public Component {
  ZV_TYPE(zvFixingProjectileComponent, Component);

 public:
  void RestoreBody() { LogNotBuilt("zvFixingProjectileComponent.RestoreBody"); }
};

}  // namespace game
