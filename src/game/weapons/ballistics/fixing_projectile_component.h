#pragma once

#include "game/prelude.h"

namespace game {

/// Makes a projectile stick in what it hits.
// TODO(fixing projectiles): only declared.
class zvFixingProjectileComponent : public Component {
  ZV_TYPE(zvFixingProjectileComponent, Component);

 public:
  void RestoreBody() {}
};

}  // namespace game
