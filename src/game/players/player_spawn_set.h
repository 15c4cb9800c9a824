#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatarController;

/// Where one player starts; its object gives the pose.
class zvPlayerSpawnPosition : public Component {
  ZV_TYPE(zvPlayerSpawnPosition, Component);

 public:
  int playerNum = 0;
  Ref<zvAvatarController> spawnController;  ///< What an avatar placed here starts in.
};

/// A named group of spawn points, one for each player.
class zvPlayerSpawnSet : public Component {
  ZV_TYPE(zvPlayerSpawnSet, Component);

 public:
  std::string setName = "default";
  List<Ref<zvPlayerSpawnPosition>> spawnPositions;  ///< The first is player 1's.
  int lastPosition = 0;

  /// A player without a point of their own gets the first.
  Ref<zvPlayerSpawnPosition> GetPlayerSpawnPosition(int playerNum) const;
  /// The point at `lastPosition`, if there is one.
  Ref<zvPlayerSpawnPosition> GetNextPosition() const;
};

}  // namespace game
