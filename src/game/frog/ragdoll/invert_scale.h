#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps its object's size in the world while the frog above it is scaled.
class zvInvertScale : public Component {
  ZV_TYPE(zvInvertScale, Component);

 public:
  /// The object's local scale becomes the inverse of `scale`.
  void InvertScale(float scale);
};

}  // namespace game
