/*
 * Notes each object's layer before changing it, so that `Restore` can undo the move.
 */
#include "engine/object/layer_guard.h"

#include <algorithm>

#include "engine/object/scene_object.h"

namespace engine {

void LayerGuard::Move(const Ref<SceneObject>& object, std::optional<int> back) {
  if (!object || std::ranges::any_of(_moved, [&](const auto& moved) { return moved.first == object; })) return;
  _moved.emplace_back(object, back.value_or(object->Layer()));
  object->SetLayer(_layer);
}

void LayerGuard::Restore() {
  // The list is emptied before the loop, so a later call, such as the destructor's, finds nothing.
  for (const auto& [object, layer] : std::exchange(_moved, {})) {
    if (object) object->SetLayer(layer);
  }
}

}  // namespace engine
