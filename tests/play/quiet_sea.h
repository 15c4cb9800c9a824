#pragma once

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_instance_spawner.h"

namespace game {

/// Takes the sea's bot sharks out of the town, with their spawners, for a test of what a frog does in a sea with
/// nothing to take it.
inline void TakeTheBotSharksAway() {
  const Ref<SceneObject> sharks = World::Get().FindByName("bot sharks");
  if (!sharks) return;
  for (const auto& spawner : sharks->GetAllInChildren<zvAvatarInstanceSpawner>()) {
    if (const auto shark = spawner->GetAvatar()) Destroy(shark->Owner());
  }
  Destroy(sharks);
}

}  // namespace game
