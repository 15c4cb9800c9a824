/*
 * Pushes the bodies inside a running fan's trigger, and separately turns a blade's picture.
 */
#include "game/vehicles/systems/blade_flow_zone.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvBladeFlowZone, "zvVehicles") {}
ZV_DESCRIBE(zvSpinBlade, "zvVehicles") {
  ZV_FIELDS(visual);
  ZV_FIELDS_IN(kTurningSpeeds, rpm);
  ZV_FIELDS(directionFactor);
}

void zvBladeFlowZone::TriggerStayed(const Ref<Collider>& other) {
  if (!fanActive() || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body) return;
  // Sent before the push; a body with no listener is pushed all the same.
  body->Owner()->Send("HitFan", {}, IfUnheard::Ignore);
  PushBody(body);
}

void zvSpinBlade::Frame() {
  if (!visual) return;
  Vec3 angles = visual->LocalEuler();
  // The default rate steps 2800 degrees a frame, which shows as 280.
  angles.y = Repeat(angles.y + StepDegrees(), 360);
  visual->SetLocalEuler(angles);
}

}  // namespace game
