#pragma once

#include "game/prelude.h"

namespace game {

class zvObject;

/// Sets things alight.
// TODO(fire): only declared.
class zvFireManager {
 public:
  static void Ignite(const Ref<Collider>& collider, bool checkObject = true) {}
  static void Ignite(const Ref<RigidBody>& body, bool checkObject = true) {}
  static void Extinguish(const Ref<Collider>& collider) {}
};

}  // namespace game
