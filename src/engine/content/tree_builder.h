#pragma once

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/content/reader.h"
#include "engine/object/scene.h"

namespace engine {

/// Turns the object entries of a scene or template file into objects, in a scene that is not playing.
///
/// All objects and components are made first and their fields read afterwards, so that a path may lead anywhere.
class TreeBuilder {
 public:
  explicit TreeBuilder(Scene& scene) : _scene(scene) {}

  /// Carries on with the scene's own file for about `work` objects or components. Answers the progress; 1 is done.
  float BuildScene(int work = std::numeric_limits<int>::max());

  /// Makes the objects of a template. Follow it with `ReadFields`.
  SceneObject* BuildTemplate(std::string_view path) { return MakeFromTemplate(Reader(), path, nullptr); }
  /// Answers whether all fields have been read.
  bool ReadFields(int work = std::numeric_limits<int>::max());

 private:
  struct PendingFields {
    Reader reader;
    Ref<Component> component;
    Value fields;
  };

  void AddEntry(const Reader& reader, const Value& entry, SceneObject* parent);
  std::vector<Vec3> RepeatOffsets(Reader reader, const Value& repeat) const;
  SceneObject* Make(Reader reader, const Value& entry, SceneObject* parent, bool isTemplateRoot = false);
  SceneObject* MakeFromTemplate(const Reader& reader, std::string_view path, SceneObject* parent);
  SceneObject* MakeFromModel(const Reader& reader, std::string_view path, SceneObject* parent);
  SceneObject& MakeEmpty(SceneObject* parent);

  void Apply(Reader reader, const Value& entry, SceneObject& object);
  void ApplyProperties(Reader& reader, const Value& entry, SceneObject& object);
  void AddComponent(const Reader& reader, std::string_view key, const Value& fields, SceneObject& object);
  void SpreadLayer(SceneObject& object, int layer);

  Scene& _scene;
  std::vector<std::string> _openTemplates;
  std::set<const SceneObject*> _withOwnLayer;
  std::vector<PendingFields> _pending;
  size_t _fieldsRead = 0;
  int _entriesBuilt = 0;
  int _objectCount = 0;
};

}  // namespace engine
