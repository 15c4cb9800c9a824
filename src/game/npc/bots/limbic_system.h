#pragma once

#include "game/body/physiology/physiology_component.h"
#include "game/prelude.h"

namespace game {

/// An avatar's feelings.
class zvLimbicSystem : public zvAvatarPhysiologyComponent {
 public:
  bool hasEmotions = false;

  /// Makes its emotions the first time, and tells the avatar that it is in love every time.
  void MakeLove();
};

}  // namespace game
