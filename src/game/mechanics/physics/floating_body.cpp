/*
 * Shifts the body's reported position opposite to the marker's local offset, if one is set.
 */
#include "game/mechanics/physics/floating_body.h"

namespace game {

ZV_DESCRIBE(zvFloatingBody, "zvPhysics") { ZV_FIELDS(floatingCenterOfMass); }

Vec3 zvFloatingBody::fOffset() const {
  return floatingCenterOfMass ? Owner()->DirectionToWorld(-floatingCenterOfMass->LocalPosition()) : kZero;
}

}  // namespace game
