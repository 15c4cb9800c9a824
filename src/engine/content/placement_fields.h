#pragma once

#include <vector>

#include "engine/content/reader.h"
#include "engine/object/ref.h"

namespace engine {

class Component;
class Copier;
class SceneObject;

/// Fields of a template whose paths climb above the template's own root, as a worn piece that names the body it is
/// worn on. Nothing stands there while the template is built alone, so each copy reads them from its own object once
/// it has been placed under a parent. A copy placed nowhere keeps them empty.
class PlacementFields {
 public:
  /// Moves the entries of `fields` whose path climbs above the tree of `reader`'s object out of `fields`, and keeps
  /// them for the copies of `component`.
  static void Hold(const Reader& reader, Component& component, Value& fields);
  /// Reads the kept fields on the copies that `copier` has made, now placed.
  static void Read(const Copier& copier);
};

}  // namespace engine
