#pragma once

#include "game/prelude.h"

namespace game {

/// Puts the items in a random order, each as likely as any other.
template <class T>
void Shuffle(List<T>& items) {
  for (int index = 0; index < items.Count() - 1; ++index) {
    std::swap(items[index], items[RandomRange(index, items.Count())]);
  }
}

/// Switches each of the objects on or off, passing over empty entries.
inline void SetAllActive(const List<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject> object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace game
