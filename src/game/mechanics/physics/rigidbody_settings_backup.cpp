/*
 * Copies seven settings of a rigid body into a plain value and later writes them to the same or
 * another body, so that they can be changed in between. Velocity and pose are not kept, so a
 * restored body carries on from wherever it is by then.
 */
#include "game/mechanics/physics/rigidbody_settings_backup.h"

namespace game {

ZV_DESCRIBE(zvRigidbodySettingsBackup, "zvPhysics") {
  ZV_FIELDS(mass, isKinematic, drag, angularDrag, useGravity, collisionDetectionMode, centerOfMass);
}

zvRigidbodySettingsBackup zvRigidbodySettingsBackup::CreateBackUp(const Ref<RigidBody>& rb) {
  return {.mass = rb->Mass(),
          .isKinematic = rb->IsKinematic(),
          .drag = rb->Drag(),
          .angularDrag = rb->AngularDrag(),
          .useGravity = rb->useGravity,
          .collisionDetectionMode = rb->collisionDetection,
          .centerOfMass = rb->CenterOfMass()};
}

void zvRigidbodySettingsBackup::ApplyRb(const Ref<RigidBody>& r) const {
  r->SetMass(mass);
  r->SetKinematic(isKinematic);
  r->SetDrag(drag);
  r->SetAngularDrag(angularDrag);
  r->useGravity = useGravity;
  r->collisionDetection = collisionDetectionMode;
  r->SetCenterOfMass(centerOfMass);
}

}  // namespace game
