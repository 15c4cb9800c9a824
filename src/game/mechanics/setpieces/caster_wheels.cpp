/*
 * Each frame, swivels the casters of a moving body to look sideways to its velocity, leaving them
 * alone when it is slow or absent.
 */
#include "game/mechanics/setpieces/caster_wheels.h"

#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvCasterWheel, "zvMechanics") { ZV_FIELDS(axisVisual, wheelVisual); }
ZV_DESCRIBE(zvCasterWheels, "zvMechanics") { ZV_FIELDS(body, wheels); }

void zvCasterWheels::Frame() {
  constexpr float kLookAhead = 5;  ///< Metres to the point that a swivel looks at.
  if (!body) return;
  const Vec3 velocity = body->Velocity();
  if (LengthSquared(velocity) <= kLeastSpeed * kLeastSpeed) return;
  const Vec3 up = body->Owner()->Up();
  // With up (0, 1, 0) and travel along (0, 0, 1) this is (1, 0, 0).
  const Vec3 across = Cross(up, Normalized(velocity));
  for (const zvCasterWheel& wheel : wheels) {
    if (wheel.axisVisual) wheel.axisVisual->LookAt(wheel.axisVisual->Position() + across * kLookAhead, up);
  }
}

}  // namespace game
