#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvSnowBall;

/// Makes the town's snowballs. Does nothing yet.
// TODO(snowballs): the manager itself; only the making of one ball is declared.
class zvSnowballManager {
 public:
  /// A ball of `radius` metres, or none without the manager's template.
  static Ref<zvSnowBall> MakeSnowBall(float /*radius*/, const Vec3& /*position*/, const Quat& /*rotation*/) {
    LogNotBuilt("zvSnowballManager.MakeSnowBall");
    return nullptr;
  }
};

}  // namespace game
