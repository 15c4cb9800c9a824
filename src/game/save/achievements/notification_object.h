#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvPlayer;

/// A popup to be shown.
// TODO(save): only declared.
class zvNotificationObject : public zvScriptableObject {
  ZV_TYPE(zvNotificationObject, zvScriptableObject);

 public:
  void TriggerAlert(const Ref<zvPlayer>& /*player*/) {}
};

}  // namespace game
