/*
 * Adds and lists the root objects of a scene, which owns them and hands out references only.
 */
#include "engine/object/scene.h"

namespace engine {

List<Ref<SceneObject>> Scene::Roots() const {
  List<Ref<SceneObject>> roots;
  for (const auto& root : _roots) roots.Add(root.get());
  return roots;
}

Ref<SceneObject> Scene::AddRoot(std::string name) {
  SceneObject& root = *_roots.emplace_back(std::make_unique<SceneObject>());
  root._name = std::move(name);
  root._scene = this;
  // A root has no parent to take its activity from, so the scene decides.
  root._active = _playing;
  return &root;
}

}  // namespace engine
