#include "game/mechanics/setpieces/treadmill_belt.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvTreadMillConveyorBelt, "zvMechanics") {
  ZV_FIELDS(useCustomDirection, direction, forwardFactor, useMassFactor, fromSurface, speed);
}

void zvTreadMillConveyorBelt::Drive(const Collision& collision) {
  constexpr float kSurfaceForce = 10;  ///< Newtons for each unit of speed, at the contact.
  constexpr float kCentreForce = 150;  ///< Newtons for each unit of speed, at the centre of mass.
  constexpr float kMassShare = 0.1f;
  if (!collision.body) return;
  const Vec3 along = useCustomDirection ? direction : Owner()->Forward() * forwardFactor;
  const float mass = useMassFactor ? collision.body->Mass() * kMassShare : 1;
  // Once for each point of contact: a body on four points is driven four times as hard.
  for (const ContactPoint& contact : collision.contacts) {
    if (fromSurface) {
      collision.body->AddForceAtPosition(along * speed * kSurfaceForce * mass, contact.point, ForceMode::Force);
    } else {
      collision.body->AddForceAtPosition(along * speed * kCentreForce * mass, collision.body->WorldCenterOfMass(),
                                         ForceMode::Force);
    }
  }
}

}  // namespace game
