#pragma once

#include <memory>
#include <vector>

#include "engine/object/object.h"

namespace engine {

class SceneObject;

/// What a glTF file in `models/` holds: a tree of objects, with its meshes, materials and clips.
///
/// The tree's root is named for the file, and has the file's top nodes as children. "path|name" finds an object by its
/// path, and anything else by its name; a mesh also goes by the name of a node that shows it.
class Model : public Asset {
  ZV_TYPE(Model, Asset);

 public:
  /// A template, kept backstage.
  Ref<SceneObject> tree;

  template <class T>
  T& AddPart(std::string name) {
    Asset& part = *_parts.emplace_back(std::make_unique<T>());
    part.SetName(std::move(name));
    return static_cast<T&>(part);
  }

  Ref<Object> FindPart(std::string_view part, const Wanted& wanted) override;
  /// Its meshes, materials, textures and clips, in the file's order.
  const std::vector<std::unique_ptr<Asset>>& Parts() const { return _parts; }

 private:
  std::vector<std::unique_ptr<Asset>> _parts;
};

}  // namespace engine
