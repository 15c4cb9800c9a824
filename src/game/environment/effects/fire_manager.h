#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvObject;

/// Sets things alight. Does nothing yet.
// TODO(fire): only declared.
class zvFireManager {
 public:
  static void Ignite(const Ref<Collider>& collider, bool checkObject = true) { LogNotBuilt("zvFireManager.Ignite"); }
  static void Ignite(const Ref<RigidBody>& body, bool checkObject = true) { LogNotBuilt("zvFireManager.Ignite"); }
  static void Extinguish(const Ref<Collider>& collider) { LogNotBuilt("zvFireManager.Extinguish"); }
  /// The flame put on a burning thing that has none of its own.
  static Ref<SceneObject> defaultFlamePrefab() {
    LogNotBuilt("zvFireManager.defaultFlamePrefab");
    return nullptr;
  }
};

}  // namespace game
