#pragma once

#include "game/prelude.h"

namespace game {

/// Makes the items of the spawnable catalogues.
// TODO(props): only declared. Its template is managers/items.
class zvFAPSManager : public Component {
  ZV_TYPE(zvFAPSManager, Component);

 public:
  static bool IsFound() { return static_cast<bool>(FindInScenes<zvFAPSManager>()); }
};

}  // namespace game
