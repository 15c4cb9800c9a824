#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;

/// Owns the bots, and drives their avatars.
// TODO(bots): the bots themselves; so far it only stands in the scene for those who wait for it.
class zvBotManager : public Component {
  ZV_TYPE(zvBotManager, Component);

 public:
  static bool IsFound() { return static_cast<bool>(FindInScenes<zvBotManager>()); }
  static void Activate(const Ref<zvAvatar>& /*avatar*/) {}
  static void Deactivate(const Ref<zvAvatar>& /*avatar*/) {}
};

}  // namespace game
