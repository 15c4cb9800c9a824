/*
 * Scales the force by the body's mass, so that equal `power` accelerates light and heavy bodies
 * alike. A transform off the centre of mass also turns the body.
 */
#include "game/mechanics/physics/thruster.h"

#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvThruster, "zvPhysics") { ZV_FIELDS(targetBody, thrusterTransform, power); }

void zvThruster::PhysicsStep() {
  if (!targetBody || !thrusterTransform) return;
  targetBody->AddForceAtPosition(thrusterTransform->Forward() * (targetBody->Mass() * power),
                                 thrusterTransform->Position());
}

}  // namespace game
