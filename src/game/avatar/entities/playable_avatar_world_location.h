#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;

/// Where a playable avatar starts.
// TODO(entities): only declared.
class zvPlayableAvatarWorldLocation : public Component {
  ZV_TYPE(zvPlayableAvatarWorldLocation, Component);

 public:
  void SetToSpawnPosition(const Ref<zvAvatar>& /*avatar*/) {}
  void CreateAvatarInScene() {}

  bool spawnWithPlayerActivation = false;
  Ref<zvAvatar> spawnedAvatar;
};

}  // namespace game
