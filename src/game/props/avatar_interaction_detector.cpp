/*
 * Sweeps a sphere forward from the scan object and keeps the portable objects it meets. The list
 * from SweepProps holds until the next sweep replaces it.
 */
#include "game/props/avatar_interaction_detector.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvInteractionElement, "zvProps") {}
ZV_DESCRIBE(zvAvatarInteractionDetector, "zvProps") {
  ZV_FIELDS(interactionLayers, pickupLayers, scanTransform, scanRadius);
}

Ref<SceneObject> zvAvatarInteractionDetector::Scan() { return scanTransform ? scanTransform : Owner(); }

bool zvAvatarInteractionDetector::SweepInteraction() {
  const Ref<SceneObject> scan = Scan();
  CastSphere(scan->Position(), scanRadius, scan->Forward(), kInteractionReach, interactionLayers);
  return false;
}

bool zvAvatarInteractionDetector::SweepProps() {
  constexpr float kNearOrigin = 1;  // Squared metres: hits this close to the world's origin are taken as strays.
  const Ref<SceneObject> scan = Scan();
  _sweptProps.Clear();
  for (const RayHit& hit : CastSphereAll(scan->Position(), scanRadius, scan->Forward(), kPickupReach, pickupLayers)) {
    // Kinematic bodies are passed over, and the body must be known to exist before it is asked. A
    // hit at (0.5, 0.5, 0.5) has a squared length of 0.75 and is dropped as well.
    if (LengthSquared(hit.point) < kNearOrigin || !hit.body || hit.body->IsKinematic()) continue;
    const Ref<zvObject> object = zvObject::FindzvObjectForBody(hit.body);
    // One object can be hit through several colliders or bodies, but is listed once.
    if (object && object->IsPortable()) _sweptProps.AddUnique(object);
  }
  return false;
}

}  // namespace game
