#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace game {

/// What a controller tells its prop framework in each frame.
struct zvPropFrameworkInput {
  bool useAim = false;
  float movementFactor = 0;
  Vec3 targetPosition{0};
  Vec3 aimUp{kUp};
  Vec3 corePosition{0};
};

/// Says where a controller's avatar holds its props.
// TODO(props): only declared.
class zvAvatarPropFramework : public zvAvatarControllable {
  ZV_TYPE(zvAvatarPropFramework, zvAvatarControllable);

 public:
  zvPropFrameworkInput input;

  void UpdateStatus() {}
};

}  // namespace game
