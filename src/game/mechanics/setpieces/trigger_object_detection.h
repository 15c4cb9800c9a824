#pragma once

#include "game/prelude.h"

namespace game {

class zvObject;

/// Reports the portable world objects carrying one tool's identity that enter its trigger.
class zvTriggerObjectDetection : public Component {
  ZV_TYPE(zvTriggerObjectDetection, Component);

 public:
  using zvObjectDetectionEvent = Event<Ref<zvObject>>;

  zvObjectDetectionEvent onObjectEnter;
  std::string requiredToolId;  ///< The asset id that an entering object's tool identity must carry.

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

}  // namespace game
