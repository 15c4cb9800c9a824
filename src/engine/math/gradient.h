#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

/// Colours blended between keys, constant before the first key and after the last.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;

    bool operator==(const Key&) const = default;
  };

  std::vector<Key> keys;  ///< In order of time.

  /// White when there are no keys.
  Color Evaluate(float time) const;

  bool operator==(const Gradient&) const = default;
};

}  // namespace engine
