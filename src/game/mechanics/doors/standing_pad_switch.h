#pragma once

#include "game/mechanics/doors/floor_pad_switch.h"

namespace game {

/// A pad in the floor that is on while a creature stands in its trigger, and goes off a moment after the last one
/// steps off.
class zvStandingPadSwitch : public zvFloorPadSwitch {
  ZV_TYPE(zvStandingPadSwitch, zvFloorPadSwitch);

 public:
  float releaseDelay = 0.3f;  ///< Seconds with nobody on it before it goes off.

 protected:
  void Init() override;
  void Frame() override;
  void TriggerBegan(const Ref<Collider>& other) override { Notice(other); }
  void TriggerStayed(const Ref<Collider>& other) override { Notice(other); }

 private:
  void Notice(const Ref<Collider>& other);

  std::optional<float> _lastStoodOn;  ///< When a creature was last in the trigger.
};

}  // namespace game
