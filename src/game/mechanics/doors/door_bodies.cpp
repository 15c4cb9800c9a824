#include "game/mechanics/doors/door_bodies.h"

namespace game {

ZV_DESCRIBE(zvSlidingDoorBody, "zvMechanics") { ZV_OPERATIONS(SetToMotor); }

// TODO(doors): the closed and open positions, and the motor's events.
void zvSlidingDoorBody::SetToMotor() {}

}  // namespace game
