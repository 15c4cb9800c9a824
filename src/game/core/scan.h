#pragma once

#include "game/prelude.h"

namespace game {

/// Searches of the scene tree.
struct zvScan {
  static constexpr int kMostLevels = 15;

  /// The component on `object`, or on the nearest of the `mostLevels` objects above it that has one.
  template <class T>
  static Ref<T> ScanUpwardForType(Ref<SceneObject> object, int mostLevels = kMostLevels) {
    for (int level = 0; object && level <= mostLevels; ++level) {
      if (const Ref<T> found = object->Get<T>()) return found;
      object = object->Parent();
    }
    return nullptr;
  }
};

}  // namespace game
