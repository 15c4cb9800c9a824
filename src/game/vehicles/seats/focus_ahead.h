#pragma once

#include "game/prelude.h"

namespace game {

/// Puts a seat's focus target 30 m ahead of the vehicle and half a metre up, turned by the driver's look and steering:
/// `pitch` degrees about the vehicle's right axis, then `steer` x 50 + `lookX` x 45 about its up axis.
void PlaceFocusAhead(const Ref<SceneObject>& target, const Ref<SceneObject>& vehicle, float pitch, float steer,
                     float lookX);

}  // namespace game
