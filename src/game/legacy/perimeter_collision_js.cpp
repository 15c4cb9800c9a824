/*
 * Answers a collision with a particle at the first contact point, turned like the wall, and passes
 * that point to `RenderLines`; without contacts it does nothing.
 */
#include "game/legacy/perimeter_collision_js.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collision.h"

namespace game {

ZV_DESCRIBE(zvPerimeterCollisionJS, "") { ZV_FIELDS(impactParticle, impactSound); }

void zvPerimeterCollisionJS::CollisionBegan(const Collision& collision) {
  if (collision.contacts.IsEmpty()) return;
  const Vec3 hit = collision.contacts[0].point;
  if (impactParticle) Instantiate(impactParticle, hit, Owner()->Rotation());
  RenderLines(hit);
}

}  // namespace game
