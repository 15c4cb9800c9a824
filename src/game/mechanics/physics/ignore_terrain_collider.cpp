/*
 * Switches collision on or off for each pair of a terrain collider and a collider of this object.
 */
#include "game/mechanics/physics/ignore_terrain_collider.h"

#include "engine/physics/collider.h"
#include "engine/physics/terrain_collider.h"

namespace game {

ZV_DESCRIBE(zvIgnoreTerrainCollider, "zvPhysics") {
  ZV_FIELDS(ignoreTerrainOnStart);
  ZV_OPERATIONS(IgnoreTerrainCollider, ActivateTerrainCollider);
}

void zvIgnoreTerrainCollider::Started() {
  if (ignoreTerrainOnStart) IgnoreTerrainCollider();
}

void zvIgnoreTerrainCollider::SetIgnoreTerrain(bool ignore) {
  // The exchange stores the new state and returns the old one, so asking for the current state
  // again ends here.
  if (std::exchange(_ignoreTerrain, ignore) == ignore) return;
  const List<Ref<Collider>> own = GetAllInChildren<Collider>();
  for (const Ref<TerrainCollider>& terrain : FindAllInScenes<TerrainCollider>()) {
    for (const Ref<Collider>& collider : own) IgnoreCollision(terrain, collider, ignore);
  }
}

}  // namespace game
