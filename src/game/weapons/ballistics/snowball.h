#pragma once

#include "game/prelude.h"

namespace game {

/// A thrown ball of snow.
// TODO(snowballs): the projectile itself; only its size is set so far.
class zvSnowBall : public Component {
  ZV_TYPE(zvSnowBall, Component);

 public:
  float radius = 0.33f;

  /// Scales the ball to match.
  void UpdateWithRadius(float newRadius) {
    radius = newRadius;
    Owner()->SetLocalScale(Vec3(2 * newRadius));
  }
};

}  // namespace game
