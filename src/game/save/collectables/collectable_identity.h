#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

enum class zvCollectableType {
  TOY,
  TROPHY,
  KEY,
  RUBBISH,
  POST,
  FAPS,
  AMMO,
  CAT,
  VERMIN,
  GIFT,
  MICROSCOPE,
  LAUNCHCODES,
  FUEL,
  COUNTER
};

/// Marks an object as something to collect.
// TODO(collectables): only declared.
class zvCollectableIdentity : public zvLibraryIdentity {
  ZV_TYPE(zvCollectableIdentity, zvLibraryIdentity);

 public:
  zvCollectableType collectableType = zvCollectableType::TOY;
  std::string extraParamater;
};

}  // namespace game
