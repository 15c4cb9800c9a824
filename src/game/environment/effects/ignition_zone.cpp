#include "game/environment/effects/ignition_zone.h"

#include "engine/physics/collider.h"

namespace game {

ZV_DESCRIBE(zvIgnitionZone, "zvEffects") {
  ZV_FIELDS(A, B, bc, igniteLength, isFlammable, ignited, segmentIndex);
  ZV_OPERATIONS(Ignite, Diffuse);
}

void zvIgnitionZone::PlaceZone(const Vec3& a, const Vec3& b) {
  constexpr float kWidth = 0.3f;
  constexpr float kHeight = 0.05f;
  A = a;
  B = b;
  igniteLength = Distance(a, b);
  Owner()->SetPosition(a);
  if (igniteLength > 0) Owner()->LookAt(b, kUp);
  if (!bc) bc = GetOrAdd<BoxCollider>();
  bc->SetSize({kWidth, kHeight, igniteLength});
  isFlammable = true;
  ignited = false;
}

void zvIgnitionZone::Ignite() {
  if (!isFlammable || ignited) return;
  isFlammable = false;
  ignited = true;
  if (igniteDelegate) igniteDelegate(segmentIndex);
  // TODO(fire): light this zone's burning facet, so that it burns what touches it.
}

void zvIgnitionZone::Diffuse() {
  isFlammable = false;
  ignited = false;
  if (bc) bc->SetSize(kZero);
}

}  // namespace game
