#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Switches physics zones on around a frog. Does nothing yet.
// TODO(physics body manager): the zones themselves.
class zvPhysicsZoneActivator : public Component {
  ZV_TYPE(zvPhysicsZoneActivator, Component);

 public:
  Vec3 m_location;
  Vec3 m_direction;

  void SetPlots() { LogNotBuilt("zvPhysicsZoneActivator.SetPlots"); }
  void UpdateActivator() { LogNotBuilt("zvPhysicsZoneActivator.UpdateActivator"); }
};

/// Keeps the physics zones of the scene. Does nothing yet.
// TODO(physics body manager): the manager itself.
class zvPhysicsBodyManager {
 public:
  /// Never, so player frogs get no activator.
  static bool UseClipping() { return false; }
};

}  // namespace game
