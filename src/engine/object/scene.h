#pragma once

#include "engine/object/scene_object.h"

namespace engine {

/// The objects that were loaded together, and that go together.
class Scene : public Referent {
 public:
  explicit Scene(std::string path) : _path(std::move(path)) {}

  /// Below `scenes/`, without the extension.
  const std::string& Path() const { return _path; }
  /// The last part of the path.
  std::string Name() const { return _path.substr(_path.rfind('/') + 1); }
  /// False while it is being loaded, and always for the scene that keeps the templates.
  bool IsPlaying() const { return _playing; }
  List<Ref<SceneObject>> Roots() const;

  /// Makes an empty object at the end of the roots.
  Ref<SceneObject> AddRoot(std::string name);

 private:
  friend class SceneObject;
  friend class World;

  std::string _path;
  SceneObject::Owned _roots;
  bool _playing = false;
};

/// The progress of an additive load.
struct SceneLoad {
  float progress = 0;  ///< 0 to 1.
  bool isDone = false;
};

}  // namespace engine
