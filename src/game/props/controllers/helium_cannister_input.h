#pragma once

#include "game/prelude.h"

namespace game {

/// What the holder of a helium canister, or the wearer of a balloon pack, asks of it.
class zvHeliumCannisterInput : public Record {
  ZV_TYPE(zvHeliumCannisterInput, Record);

 public:
  bool add = false;     ///< Tie another balloon.
  bool remove = false;  ///< Let the oldest go.
  bool holstered = false;
  bool retarget = false;

  virtual void Reset() { add = remove = holstered = retarget = false; }
};

}  // namespace game
