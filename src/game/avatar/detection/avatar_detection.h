#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatarControllerManager;

/// Reports the avatars that come to a place.
// TODO(avatar): only declared.
class zvAvatarDetection : public Component {
  ZV_TYPE(zvAvatarDetection, Component);

 public:
  Event<Ref<zvAvatarControllerManager>> onAvatarEnter;
};

}  // namespace game
