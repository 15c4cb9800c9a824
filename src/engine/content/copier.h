#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/ref.h"

namespace engine {

class Asset;
class Object;
class SceneObject;

/// Makes one deep copy, and knows which copy stands for which original.
class Copier {
 public:
  /// Copies a tree to the backstage, where it stays inactive until it is moved into a scene.
  SceneObject& CopyTree(SceneObject& original);
  std::unique_ptr<Asset> CopyAsset(Asset& original);

  /// The copy of something within what is being copied; anything else, null included, stands for itself.
  Referent* Counterpart(Referent* original) const;
  /// A record that several fields share is copied once.
  std::shared_ptr<Referent> CopyShared(Referent& original);
  /// `from` and `to` are the `Referent`s, or else the plain structs.
  void CopyFields(const Type& type, const void* from, void* to);

 private:
  SceneObject& CopyShape(SceneObject& original, SceneObject* parent);

  std::unordered_map<const Referent*, Referent*> _counterparts;
  std::unordered_map<const Referent*, std::shared_ptr<Referent>> _sharedRecords;
  std::vector<std::pair<Object*, Object*>> _components;  ///< Original and copy, in the order of the tree.
};

}  // namespace engine
