#include "game/npc/town/npc_detatchable_accesory.h"

namespace game {

ZV_DESCRIBE(zvNPCDetatchableAccesory, "zvNPC") {
  ZV_FIELDS(expectedMass, colliders, isEgg, canBeCollected, spawnOnDetach);
  ZV_OPERATIONS(DetatchObject, ExplosionEvent);
}

// TODO(npc accessories): the bodies follow.
void zvNPCDetatchableAccesory::DetatchObject() {}
void zvNPCDetatchableAccesory::CollisionBegan(const Collision&) {}

}  // namespace game
