#pragma once

#include "game/mechanics/switch.h"

namespace game {

/// A switch in the floor that a frog treads on.
// TODO(mechanics): only declared; the pad's treading and its switching on are not built.
class zvFloorPadSwitch : public zvSwitch {
  ZV_TYPE(zvFloorPadSwitch, zvSwitch);

 public:
  bool isGunSwitch = false;

  void SetOn() {}
};

}  // namespace game
