#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// The settings of a rigid body, kept while it is carried, fixed to something or flown.
struct zvRigidbodySettingsBackup {
  ZV_STRUCT(zvRigidbodySettingsBackup);

  static zvRigidbodySettingsBackup CreateBackUp(const Ref<RigidBody>& rb);

  float mass = 1;
  bool isKinematic = false;
  float drag = 0.01f;
  float angularDrag = 0.1f;
  bool useGravity = true;
  CollisionDetection collisionDetectionMode = CollisionDetection::Discrete;
  Vec3 centerOfMass;

  void BackUp(const Ref<RigidBody>& r) { *this = CreateBackUp(r); }
  void ApplyRb(const Ref<RigidBody>& r) const;
  /// Adds a body when the object has none.
  void ApplyRb(const Ref<SceneObject>& g) const { ApplyRb(g->GetOrAdd<RigidBody>()); }
};

}  // namespace game
