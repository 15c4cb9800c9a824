#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;

/// Something to be achieved once.
// TODO(save): only declared.
class zvAchievementObject : public zvScriptableObject {
  ZV_TYPE(zvAchievementObject, zvScriptableObject);

 public:
  void UnlockAchievement(const Ref<zvAvatar>& /*avatar*/) {}
};

}  // namespace game
