/*
 * Detaches each child renderer, gives it a box and a body, throws it outwards and up, and then
 * hides what is left of the model.
 */
#include "game/weapons/damage/mesh_exploder.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace game {

ZV_DESCRIBE(zvMeshExploder, "zvDamage") {
  ZV_FIELDS(fragmentMass, explosionForce, fragmentLifetime);
  ZV_OPERATIONS(Explode);
}

void zvMeshExploder::Explode() {
  constexpr float kSpin = 6;  ///< Radians a second at the most.
  if (std::exchange(_exploded, true)) return;
  const Vec3 centre = Owner()->Position();
  for (const Ref<Renderer>& part : GetAllInChildren<Renderer>()) {
    const Ref<SceneObject> fragment = part->Owner();
    // A renderer on the model itself is left out, as its object is switched off at the end.
    if (fragment == Owner()) continue;
    const Bounds bounds = part->WorldBounds();
    fragment->SetParent(nullptr);
    const Ref<BoxCollider> box = fragment->GetOrAdd<BoxCollider>();
    // The box size is local, so the world size is divided by the scale: 1 metre at scale 2 gives
    // 0.5. The lower bounds avoid a division by zero and keep flat parts from getting a box
    // without thickness.
    box->SetSize(glm::max(bounds.Size() / glm::max(fragment->WorldScale(), Vec3(0.001f)), Vec3(0.02f)));
    box->SetCenter(fragment->PointToLocal(bounds.center));
    const Ref<RigidBody> body = fragment->GetOrAdd<RigidBody>();
    body->SetMass(fragmentMass);
    const Vec3 away = bounds.center - centre;
    // A part right at the centre has no outward direction, so it goes straight up.
    const Vec3 direction = LengthSquared(away) > 0.0001f ? Normalized(away) : kUp;
    body->AddForce((direction + kUp * 0.5f) * explosionForce, ForceMode::VelocityChange);
    body->AddTorque(RandomInSphere() * kSpin, ForceMode::VelocityChange);
    Destroy(fragment, fragmentLifetime);
  }
  Owner()->SetActive(false);
}

}  // namespace game
