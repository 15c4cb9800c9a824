#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvPlayableAvatarWorldLocation;

/// The registry of the avatars' entities.
// TODO(entities): only declared.
class zvAvatarEntityManager : public zvDynamicSingleton<zvAvatarEntityManager> {
  ZV_TYPE(zvAvatarEntityManager, zvDynamicSingleton<zvAvatarEntityManager>);

 public:
  static Ref<zvPlayableAvatarWorldLocation> GetPlayableWorldLocationByAvatarId(std::string_view /*avatarId*/) {
    return nullptr;
  }
  static bool EntityExistsByAvatarId(std::string_view /*avatarId*/) { return false; }
  static void SaveAvatarEntitys() {}
};

}  // namespace game
