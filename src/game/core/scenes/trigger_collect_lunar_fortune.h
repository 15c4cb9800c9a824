#pragma once

#include "game/prelude.h"

namespace game {

/// A lunar fortune, which is found by running anything into it.
class zvTriggerCollectLunarFortune : public Component {
  ZV_TYPE(zvTriggerCollectLunarFortune, Component);

 public:
  int fortuneId = -1;
  Ref<SceneObject> parentObject;   ///< What disappears.
  Ref<SceneObject> smashlocation;  ///< Where the confetti bursts; its own object when empty.

  /// Acts only once.
  void Smash();
  void Complete();

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  bool _smashed = false;
};

}  // namespace game
