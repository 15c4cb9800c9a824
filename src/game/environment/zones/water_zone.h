#pragma once

#include "game/environment/zones/zone.h"
#include "game/prelude.h"

namespace game {

/// The space that a body of water answers for, above its surface as well as below.
class zvWaterZone : public zvZone {
  ZV_TYPE(zvWaterZone, zvZone);

 public:
  std::string id = "default";
  bool isLoaded = false;

 protected:
  void LateFrame() override;
};

}  // namespace game
