#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;

/// The base of the managers that each avatar has.
// TODO(avatar): only declared.
class zvAvatarManager : public Component {
  ZV_TYPE(zvAvatarManager, Component);

 public:
  Ref<zvAvatar> avatar();
};

}  // namespace game
