#pragma once

#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/prelude.h"

namespace game {

class zvFAPSSpawnInfo;

/// Puts a bot into the world: it makes the bot, its avatar, and is where the bot comes back to. A wardrobe on its
/// object dresses the avatar.
class zvAvatarInstanceSpawner : public zvAvatarSpawner {
  ZV_TYPE(zvAvatarInstanceSpawner, zvAvatarSpawner);

 public:
  /// Added when missing.
  Ref<zvFAPSSpawnInfo> spawnInfo();

  void SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) override;
};

}  // namespace game
