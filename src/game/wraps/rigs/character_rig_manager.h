#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

/// Keeps an avatar's rigs.
class zvCharacterRigManager : public zvAvatarManager {
  ZV_TYPE(zvCharacterRigManager, zvAvatarManager);

 public:
  // TODO(wraps): the rigs.
  zvCreatureType creatureType = zvCreatureType::FROG;
  void ClearModifiers() {}
};

}  // namespace game
