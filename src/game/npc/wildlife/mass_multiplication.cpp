/*
 * Multiplies the mass of each rigid body in its hierarchy, inactive ones included, and replaces
 * its drag outright.
 */
#include "game/npc/wildlife/mass_multiplication.h"

#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvMassMultiplication, "zvNPC") { ZV_FIELDS(factor, newDrag); }

void zvMassMultiplication::Created() {
  for (const auto& body : GetAllInChildren<RigidBody>(Inactive::Include)) {
    body->SetMass(body->Mass() * factor);
    body->SetDrag(newDrag);
  }
}

}  // namespace game
