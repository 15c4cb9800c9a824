#pragma once

#include "game/prelude.h"

namespace game {

/// A gate that opens by chance.
class zvProbability : public Record {
  ZV_TYPE(zvProbability, Record);

 public:
  float probability = 1;  ///< From 0, never, to 1, always.

  /// Draws anew on each call.
  virtual bool Validate() const;
};

}  // namespace game
