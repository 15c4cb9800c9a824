/*
 * Replaces the material once at the start; colliders added later keep their own, and without pMat
 * nothing is changed.
 */
#include "game/mechanics/physics/collider_settings.h"

#include "engine/physics/collider.h"

namespace game {

ZV_DESCRIBE(zvColliderSettings, "zvPhysics") { ZV_FIELDS(pMat); }
ZV_DESCRIBE(zvCollisionDebug, "zvPhysics") {}
ZV_DESCRIBE(zvHeadWatch, "zvPhysics") {}

void zvColliderSettings::Started() {
  if (!pMat) return;
  for (const Ref<Collider>& collider : GetAllInChildren<Collider>()) collider->material = pMat;
}

}  // namespace game
