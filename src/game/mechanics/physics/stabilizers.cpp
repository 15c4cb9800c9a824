/*
 * Two components that pass a body to `zvAimStabilization` in each physics step. The first builds
 * its tuning anew from its fields, so a changed field counts from the next step; the second leaves
 * kinematic bodies alone.
 */
#include "game/mechanics/physics/stabilizers.h"

namespace game {

ZV_DESCRIBE(zvBodyStablize, "zvPhysics") { ZV_FIELDS(stability, stablizationSpeed, stabilizationNormal, targetBody); }

void zvBodyStablize::PhysicsStep() {
  if (!targetBody) return;
  const zvAimStabilization tuning{.vStabilizationSpeed = stablizationSpeed, .vStability = stability};
  tuning.StabilizeUp(targetBody, stabilizationNormal, Owner()->Up());
}

ZV_DESCRIBE(zvStabilizeBody, "zvPhysics") { ZV_FIELDS(bodyStabilization, stabilizeBody); }

void zvStabilizeBody::Started() {
  if (!stabilizeBody) stabilizeBody = Get<RigidBody>();
}

void zvStabilizeBody::PhysicsStep() {
  if (!stabilizeBody || stabilizeBody->IsKinematic()) return;
  bodyStabilization.StabilizeFwd(stabilizeBody, kUp, stabilizeBody->Owner()->Up());
}

}  // namespace game
