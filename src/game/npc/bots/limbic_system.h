#pragma once

#include "game/body/physiology/physiology_component.h"
#include "game/prelude.h"

namespace game {

/// An avatar's feelings.
class zvLimbicSystem : public zvAvatarPhysiologyComponent {
 public:
  // TODO(bots): the MEMO emotion event ("Love").
  void MakeLove();
};

}  // namespace game
