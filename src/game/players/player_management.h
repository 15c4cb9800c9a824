#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvPlayer;

/// The registry of the players' slots.
// TODO(players): only declared.
class zvPlayerManagement {
 public:
  static Ref<zvPlayer> GetUniversalPlayer() { return nullptr; }
  static bool HasPlayersPlaying() { return false; }
  static List<Ref<zvAvatar>> GetPlayersInRange(const Vec3& /*point*/, float /*range*/) { return {}; }
};

}  // namespace game
