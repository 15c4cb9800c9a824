#pragma once

#include <optional>
#include <string>

#include "engine/math/bounds.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"

namespace engine {

/// Makes the walkable mesh, when it starts, from the colliders that have no body. Put it in the scene loaded last.
class NavigationSurface : public Component {
  ZV_TYPE(NavigationSurface, Component);

 public:
  LayerMask layers = LayerMask::All();
  std::optional<Bounds> bounds;  ///< In the world. Without them, all of the scenery.
  float clearance = 0.4f;        ///< Metres kept from walls and edges.
  float headroom = 1.6f;
  float highestStep = 0.4f;
  float steepestSlope = 45;  ///< Degrees.
  float cellSize = 0.25f;    ///< Halving it makes the build four times as long.

  /// Replaces the mesh with one of the scenery as it is now.
  void Build();

 protected:
  void Started() override { Build(); }
  void Destroyed() override;

 private:
  bool _hasBuilt = false;
};

/// Marks the ground within a box as one of the project's areas, or without a name as not walkable.
class NavigationArea : public Component {
  ZV_TYPE(NavigationArea, Component);

 public:
  std::string area;
  Vec3 center;
  Vec3 size{1};
};

/// A way from this object to another that is not a walk: a jump, a drop or a door.
class NavigationLink : public Component {
  ZV_TYPE(NavigationLink, Component);

 public:
  Ref<SceneObject> end;
  bool bothWays = true;
};

}  // namespace engine
