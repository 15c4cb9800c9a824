#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"

namespace game {

class zvHealthManager;

/// The functions of an avatar's body.
class zvAvatarPhysiology : public zvAvatarManager {
  ZV_TYPE(zvAvatarPhysiology, zvAvatarManager);

 public:
  // TODO(body): the functions themselves.
  const std::shared_ptr<zvHealthManager>& health();
  bool lightBulbActive() { return false; }

 private:
  std::shared_ptr<zvHealthManager> _health;
};

}  // namespace game
