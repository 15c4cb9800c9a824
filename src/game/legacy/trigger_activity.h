#pragma once

#include "game/core/objects/interactive_object.h"
#include "game/prelude.h"

namespace game {

/// An older kind of activity trigger, which only reports that it is still in use.
class zvTriggerActivity : public zvInteractiveObject {
  ZV_TYPE(zvTriggerActivity, zvInteractiveObject);

 public:
  bool triggerActive = false;

  void Initialize() override;

 private:
  Routine StartProcess();
};

/// An older kind of interactive object, which adds nothing.
class zvTriggerFrogAction : public zvInteractiveObject {
  ZV_TYPE(zvTriggerFrogAction, zvInteractiveObject);
};

}  // namespace game
