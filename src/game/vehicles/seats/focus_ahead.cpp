/*
 * Rotates the vehicle's forward direction about the vehicle's own axes, so the target tilts with
 * it.
 */
#include "game/vehicles/seats/focus_ahead.h"

namespace game {

void PlaceFocusAhead(const Ref<SceneObject>& target, const Ref<SceneObject>& vehicle, float pitch, float steer,
                     float lookX) {
  constexpr float kLookYaw = 45;  // Degrees for a full look.
  constexpr float kSteerYaw = 50;
  constexpr float kHeight = 0.5f;
  constexpr float kAhead = 30;
  if (!target || !vehicle) return;
  Vec3 direction = AngleAxis(pitch, vehicle->Right()) * vehicle->Forward();
  // Steering and look add up: both at 1 turn the target 50 + 45 = 95 degrees, just past sideways.
  direction = AngleAxis(steer * kSteerYaw + lookX * kLookYaw, vehicle->Up()) * direction;
  target->SetPosition(vehicle->Position() + vehicle->Up() * kHeight + direction * kAhead);
}

}  // namespace game
