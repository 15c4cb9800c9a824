/*
 * Hangs an accessory on a mount point, and aims a laser sight by casting a ray. SetTargetLocation
 * stores the point and normal it finds and fits the dot and beam to them; the getters cast nothing
 * and return what the last call stored.
 */
#include "game/weapons/guns/weapon_fixing.h"

#include "engine/physics/queries.h"

namespace game {

ZV_DESCRIBE(zvWeaponFixing, "zvWeapons") {
  ZV_FIELDS(fixing, fixingPrefab, autoAttach);
  ZV_OPERATIONS(AddFixing);
}
ZV_DESCRIBE(zvLazerTarget, "zvWeapons") {
  ZV_FIELDS(lazerLayers, checkDistance, lazerMesh, lazerLight, restLength);
  ZV_OPERATIONS(toggleOn, toggleOff);
}

namespace {

constexpr float kDotStandOff = 0.1f;  ///< Metres short of the beam's end, so that the dot is not inside the surface.

void SetLength(const Ref<SceneObject>& mesh, float zScale) {
  if (!mesh) return;
  const Vec3 scale = mesh->LocalScale();
  mesh->SetLocalScale({scale.x, scale.y, zScale});
}

}  // namespace

void zvWeaponFixing::AddFixing() {
  // Each call makes one more accessory.
  if (fixingPrefab) Instantiate(fixingPrefab, Owner()->Position(), Owner()->Rotation(), Owner());
}

void zvWeaponFixing::SetCollisionLayers(const std::string& layerName) { Owner()->SetLayer(LayerByName(layerName)); }

void zvLazerTarget::toggleOn() {
  if (lazerLight) lazerLight->SetActive(true);
}

void zvLazerTarget::toggleOff() {
  if (lazerLight) lazerLight->SetActive(false);
  // The beam is hidden by a zero length. toggleOn lights only the dot, so the beam returns with
  // the next SetTargetLocation.
  SetLength(lazerMesh, 0);
}

void zvLazerTarget::SetTargetLocation() {
  const Vec3 origin = Owner()->Position();
  const Vec3 forward = Owner()->Forward();
  float length = checkDistance;
  if (const auto hit = CastRay(origin, forward, checkDistance, lazerLayers)) {
    targetLocation = hit->point;
    targetNormal = hit->normal;
    length = hit->distance;
  } else {
    // A miss counts as a surface at full range that faces the sight.
    targetLocation = origin + forward * checkDistance;
    targetNormal = -forward;
  }
  if (lazerLight) lazerLight->SetPosition(targetLocation - forward * kDotStandOff);
  // A hit at 12 m with a restLength of 2 gives a z scale of 6; restLength must not be 0.
  SetLength(lazerMesh, length / restLength);
}

}  // namespace game
