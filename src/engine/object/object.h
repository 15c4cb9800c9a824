#pragma once

#include <string>

#include "engine/object/ref.h"

namespace engine {

/// Something with a name and an identity that the engine owns: a scene object, a component or an asset.
class Object : public Referent {
  ZV_TYPE(Object, Referent);

 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// A component answers the name of its scene object.
  virtual const std::string& Name() const = 0;
  /// Rises with each object made, starting afresh with the engine. Good for ordering and as an id.
  int Serial() const { return _serial; }
  /// True between `Destroy` and the end of that frame.
  virtual bool IsDoomed() const { return _doomed; }

  /// Told after described fields were written from outside the class: by content, a copy or an animation clip.
  virtual void FieldsChanged() {}

  std::string Label() const override;

 private:
  friend class Component;
  friend class SceneObject;
  friend class World;

  static int NextSerial();

  int _serial = NextSerial();
  bool _doomed = false;
};

/// Something shared that belongs to no scene, such as a mesh or a sound. It lasts until the engine ends.
class Asset : public Object {
  ZV_TYPE(Asset, Object);

 public:
  /// For an asset from a file, that file's name without folder and extension.
  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// Told once when content has filled the asset; report what is wrong with it to `reader`.
  virtual void Loaded(Reader& /*reader*/) {}

  /// For a file that holds several things: the one that "path|part" names, or the first fitting one without a part.
  virtual Ref<Object> FindPart(std::string_view /*part*/, const Wanted& /*wanted*/) { return nullptr; }

 private:
  std::string _name;
};

/// The base of the game's own assets, authored under `data/`. They are shared and may be written at run time.
class DataAsset : public Asset {
  ZV_TYPE(DataAsset, Asset);
};

}  // namespace engine
