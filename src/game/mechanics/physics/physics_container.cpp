/*
 * Moves loose bodies in two ways: a container nudges its contents toward the carrier's velocity,
 * and a black hole pushes and spins what a sphere cast finds. The container gathers bodies in
 * Detect and corrects them in PhysicsStep; the black hole searches afresh each frame and keeps no
 * list.
 */
#include "game/mechanics/physics/physics_container.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvContainedItem, "") { ZV_FIELDS(body, addTime, lastDetected, lastVelocity); }

ZV_DESCRIBE(zvPhysicsContainer, "zvPhysics") {
  ZV_FIELDS(parentBody, excludedBodies, radius, height, dir, differencialPower);
}

ZV_DESCRIBE(zvBlackHoleObject, "zvPhysics") {
  ZV_FIELDS(radius, strength, useTorque, torqueStrength, objTransform, forceField, upVector, fMode, useMassFactor,
            cameraTransform);
}

// Container.

void zvPhysicsContainer::Detect(const Ref<Collider>& other) {
  const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr;
  if (!body || body->IsKinematic() || excludedBodies.Contains(body)) return;
  const float now = Clock::Now();
  // A body with several colliders is reported once for each, but gets a single entry whose time is
  // refreshed.
  for (zvContainedItem& item : containedItems) {
    if (item.body == body) {
      item.lastDetected = now;
      return;
    }
  }
  containedItems.Add({.body = body, .addTime = now, .lastDetected = now});
}

void zvPhysicsContainer::PhysicsStep() {
  if (!parentBody) return;
  parentVelocity = parentBody->Velocity();
  itemCount = containedItems.Count();
  const float now = Clock::Now();
  // A body last seen at 10.0 s is dropped in the first step at or after 11.0 s.
  containedItems.RemoveWhere(
      [now](const zvContainedItem& item) { return !item.body || now - item.lastDetected >= kForgetSeconds; });
  for (zvContainedItem& item : containedItems) Correct(item);
}

// The velocity difference is applied as an acceleration, whatever the mass: with a power of 1,
// lagging by 5 m/s adds 0.1 m/s in a step of 0.02 s. Kinematic is checked again because a body can
// change after Detect.
void zvPhysicsContainer::Correct(zvContainedItem& item) {
  if (!item.body || item.body->IsKinematic()) return;
  const Vec3 correction = (parentVelocity - item.body->Velocity()) * differencialPower;
  item.body->AddForce(correction, ForceMode::Acceleration);
  item.lastVelocity = correction;
}

// Black hole.

void zvBlackHoleObject::Frame() {
  if (forceField && cameraTransform) forceField->LookAt(cameraTransform->Position(), kUp);
  const Ref<SceneObject> centreObject = objTransform ? objTransform : Owner();
  const Vec3 centre = centreObject->Position();
  List<Ref<Collider>> treated;
  for (const RayHit& hit : CastSphereAll(centre, radius, upVector, kInfinity, LayerMask{kLayers})) {
    if (!hit.collider || treated.Contains(hit.collider)) continue;
    treated.Add(hit.collider);
    const Ref<RigidBody> body = hit.collider->AttachedBody();
    if (!body) continue;
    // Fades with the distance travelled along the cast: with a radius of 8, a hit at 2 gives 0.75,
    // and hits from 8 onward give 0.
    float f = Clamp01((radius - hit.distance) / radius);
    if (useMassFactor) f *= body->Mass();
    const Vec3 toPoint = hit.point - centre;
    const Vec3 u = Length(toPoint) > 0.00001f ? Normalized(toPoint) : kZero;
    // The direction u points outward, so -1 turns the push inward; it reverses the spin too.
    const float sign = fMode == zvBlackHoleMode::ATTRACT ? -1.0f : 1.0f;
    body->AddForceAtPosition(u * strength * f * sign, hit.point, ForceMode::Force);
    if (useTorque) body->AddTorque(Cross(u, upVector) * torqueStrength * f * sign, ForceMode::Force);
  }
}

}  // namespace game
