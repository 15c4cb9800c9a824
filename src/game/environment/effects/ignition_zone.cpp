/*
 * Lays a flammable strip between two points and passes fire between it and the bodies that touch
 * it. PlaceZone arms the strip, Ignite uses that up and Diffuse disarms it. Collisions and
 * triggers both end in Touched, which compares the two sides' burning state.
 */
#include "game/environment/effects/ignition_zone.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvIgnitionZone, "zvEffects") {
  ZV_FIELDS(A, B, bc, igniteLength, isFlammable, ignited, segmentIndex, flamePrefab);
  ZV_OPERATIONS(Ignite, Diffuse);
}

void zvIgnitionZone::PlaceZone(const Vec3& a, const Vec3& b) {
  A = a;
  B = b;
  igniteLength = Distance(a, b);
  Owner()->SetPosition(a);
  // Coinciding points give no direction to look in, so the old rotation is kept.
  if (igniteLength > 0) Owner()->LookAt(b, kUp);
  if (!bc) bc = Owner()->GetOrAdd<BoxCollider>();
  bc->SetSize({kSize.x, kSize.y, igniteLength});
  isFlammable = true;
  ignited = false;
}

void zvIgnitionZone::Ignite() {
  if (!isFlammable || ignited) return;
  // Both flags change before the delegate runs, so if it lights neighbours that call back here,
  // the second call returns at once.
  isFlammable = false;
  ignited = true;
  if (igniteDelegate) igniteDelegate(segmentIndex);
  // The object's own behaviour takes the place of one that chaps() may have added to this zone
  // earlier.
  if (hasObject()) _chaps = obj()->chaps();
  chaps()->Ignite();
}

void zvIgnitionZone::Diffuse() {
  isFlammable = false;
  ignited = false;
  if (!bc) bc = Owner()->GetOrAdd<BoxCollider>();
  bc->SetSize(kZero);
}

Ref<zvCHAPSBehaviour> zvIgnitionZone::chaps() {
  if (!_chaps) _chaps = Owner()->GetOrAdd<zvCHAPSBehaviour>();
  return _chaps;
}

void zvIgnitionZone::CollisionBegan(const Collision& collision) { Touched(collision.body); }

void zvIgnitionZone::TriggerBegan(const Ref<Collider>& other) {
  if (other) Touched(other->AttachedBody());
}

void zvIgnitionZone::Touched(const Ref<RigidBody>& body) {
  const Ref<zvObject> toucher = body ? zvObject::FindzvObjectForBody(body) : nullptr;
  if (!toucher) return;
  const Ref<zvCHAPSBehaviour> own = chaps();
  const Ref<zvCHAPSBehaviour> theirs = toucher->chaps();
  if (theirs->onFireAndIncediary() && !own->onFire()) {
    Ignite();
  } else if (own->onFire()) {
    theirs->Ignite();
  }
}

}  // namespace game
