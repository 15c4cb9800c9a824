#pragma once

#include "game/prelude.h"

namespace game {

/// The base of the game's data assets other than catalogues.
class zvScriptableObject : public DataAsset {
  ZV_TYPE(zvScriptableObject, DataAsset);

 public:
  virtual bool Validate() { return false; }
};

}  // namespace game
