#pragma once

#include <string>
#include <vector>

#include "engine/content/value.h"

namespace engine {

struct NumberRange;
class Object;
class Scene;
class SceneObject;

/// Where in the content a value is being read: for resolving its paths, and for saying what is wrong with it.
class Reader {
 public:
  /// What the paths in a file start from.
  struct Scope {
    Ref<SceneObject> object;        ///< "."
    Ref<SceneObject> templateRoot;  ///< "/" in a template.
    Ref<Scene> scene;               ///< "/" in a scene.
  };

  /// Reads the argument of a message at run time, where a problem is a fault.
  Reader() = default;
  explicit Reader(std::string file) : _file(std::move(file)) {}

  /// Runs `read` one step further down the JSON path.
  template <class Step, class Read>
  void Within(const Step& keyOrIndex, Read&& read) {
    const size_t length = _path.size();
    Descend(keyOrIndex);
    read();
    _path.resize(length);
  }
  /// A copy that stands one step further down.
  template <class Step>
  Reader At(const Step& keyOrIndex) const {
    Reader inner = *this;
    inner.Descend(keyOrIndex);
    return inner;
  }

  /// Records a problem with the file and the JSON path. Reading goes on; leave the field as it was.
  void Problem(std::string_view message) const;
  /// Answers whether every number in `value` lies in `range`, and records a problem when one does not.
  bool ExpectWithin(const NumberRange& range, const Value& value) const;
  /// Answers `fits`, and records a problem when it is false.
  bool Expect(bool fits, std::string_view expected, const Value& found) const;

  /// What a reference names: a path to an object, a resource path, an asset written in place, or null.
  Referent* Resolve(const Value& reference, const Wanted& wanted);
  /// Sets the described fields that `table` names. `owner` is the `Referent`, or else the plain struct.
  void ReadFields(const Type& type, void* owner, const Value& table);
  /// The class that the "type" of `table` names, or `base` without one. Null after a problem.
  const Type* ChooseType(const Type& base, const Value& table);

  const std::string& File() const { return _file; }

  Scope scope;

 private:
  void Descend(std::string_view key);
  void Descend(int index);
  Referent* ResolvePath(std::string_view path, const Wanted& wanted) const;

  std::string _file;
  std::string _path;
};

/// The component that "Type" or "Type#2" names on `object`, or null.
class Component* FindComponentByKey(const SceneObject& object, std::string_view key);

/// What "path/of/names:Type#2" names below `start`: the object itself or a component of it, as `wanted` asks.
Object* FindInTree(SceneObject& start, std::string_view path, const Wanted& wanted);

}  // namespace engine
