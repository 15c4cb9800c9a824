/*
 * Turns a dropping's first accepted contact into one paint mark and then removes the dropping. At
 * the start it settles on a renderer, preferring the shared one found by name and otherwise making
 * its own from the prefab. The collision handler filters the contact and refines its normal, and
 * the splat step draws the mark.
 */
#include "game/npc/wildlife/drop_splat.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/paint_trail_renderer.h"

namespace game {

ZV_DESCRIBE(zvDropSplat, "zvNPC") {
  ZV_FIELDS(depositLayerMask, fuelRendererPrefab, fuelRenderer, shareRendererName, lastMark, shareRenderer, rb,
            hasSplat);
}

void zvDropSplat::Started() {
  rb = Get<RigidBody>();
  if (shareRenderer) {
    if (const auto shared = World::Get().FindByName(shareRendererName))
      fuelRenderer = shared->Get<zvPaintTrailRenderer>();
  }
  if (!fuelRenderer && fuelRendererPrefab) {
    fuelRenderer = Instantiate(fuelRendererPrefab);
    // The droppings after this one find it by name.
    if (fuelRenderer && shareRenderer) fuelRenderer->Owner()->SetName(shareRendererName);
  }
}

void zvDropSplat::CollisionBegan(const Collision& collision) {
  // A collision that carries a rigid body is passed over, and `hasSplat` stops a second contact
  // from marking again.
  if (hasSplat || collision.body || !collision.collider || collision.contacts.IsEmpty()) return;
  if (!depositLayerMask.Contains(collision.collider->Owner()->Layer())) return;
  const ContactPoint& contact = collision.contacts.First();
  Vec3 normal = contact.normal;
  // The normal has unit length, so the ray runs from one metre above the contact to one metre
  // below. On a miss the contact's own normal stays.
  if (const auto hit = CastRay(contact.point + normal, -normal, kCastLength, depositLayerMask, QueryTriggers::Default,
                               {.object = Owner()}))
    normal = hit->normal;
  Splat(contact.point, normal);
}

void zvDropSplat::Splat(const Vec3& point, Vec3 normal) {
  Vec3 orientation = kRight;
  const Vec3 across = Cross(kUp, normal);
  // A normal a hair off straight up has no across worth turning: such a splat lies along world X as well.
  if (Dot(normal, kUp) < 1 && LengthSquared(across) > kTinyLength * kTinyLength)
    orientation = AngleAxis(_chance.Range(0.0f, 360.0f), normal) * Normalized(across);
  // Gives 0.4 to 0.65 metres.
  const float width = _chance.Range(0.8f, 1.3f) * kBaseWidth;
  if (fuelRenderer) lastMark = fuelRenderer->AddDrop(point, normal, orientation, width, 1);
  if (rb) rb->SetKinematic(true);
  hasSplat = true;
  Owner()->SetActive(false);
  Destroy(Owner());
}

}  // namespace game
