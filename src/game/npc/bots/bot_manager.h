#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;

/// Owns the bots, and drives their avatars.
// TODO(bots): only declared.
class zvBotManager : public Component {
  ZV_TYPE(zvBotManager, Component);

 public:
  static void Activate(const Ref<zvAvatar>& /*avatar*/) {}
  static void Deactivate(const Ref<zvAvatar>& /*avatar*/) {}
};

}  // namespace game
