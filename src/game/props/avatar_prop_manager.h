#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"
#include "game/props/avatar_targeting_system.h"

namespace game {

class zvPropItem;

/// Owns all that an avatar carries.
// TODO(props): only declared.
class zvAvatarPropManager : public zvAvatarManager {
  ZV_TYPE(zvAvatarPropManager, zvAvatarManager);

 public:
  bool handsEmpty() { return true; }
  virtual void PickUpPropItem(Ref<zvPropItem> /*prop*/) {}
  bool canHolster() { return false; }
  zvAvatarTargetingSystem& targetingSystem() { return _targetingSystem; }

 private:
  zvAvatarTargetingSystem _targetingSystem;
};

}  // namespace game
