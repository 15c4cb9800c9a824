#pragma once

#include "game/prelude.h"

namespace game {

/// What lasts of a character from one body to the next.
// TODO(avatar): only declared.
class zvAvatarEntity : public Component {
  ZV_TYPE(zvAvatarEntity, Component);

 public:
  std::string avatarid() const { return {}; }
  float health() { return 100; }
  void SetHealth(float /*health*/) {}
  void ResetHealth() {}
  void ResetWRAPS() {}
};

}  // namespace game
