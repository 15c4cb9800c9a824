#pragma once

#include "game/prelude.h"

namespace game {

class zvObject;

/// Reports the tools of one kind that enter its trigger.
// TODO(mechanics): only declared.
class zvTriggerObjectDetection : public Component {
  ZV_TYPE(zvTriggerObjectDetection, Component);

 public:
  Event<Ref<zvObject>> onObjectEnter;
};

}  // namespace game
