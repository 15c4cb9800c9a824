#pragma once

#include "engine/object/scene_object.h"

namespace engine {

/// The object fewest levels below `root` that passes `test`. Things worn on a rig bring bones of the same names as the
/// rig's own, and those lie deeper.
template <class Test>
Ref<SceneObject> FindNearest(SceneObject& root, Test test) {
  List<Ref<SceneObject>> queue = root.Children();
  for (int index = 0; index < queue.Count(); ++index) {
    const Ref<SceneObject> object = queue[index];
    if (test(*object)) return object;
    for (int child = 0; child < object->ChildCount(); ++child) queue.Add(object->Child(child));
  }
  return nullptr;
}

}  // namespace engine
