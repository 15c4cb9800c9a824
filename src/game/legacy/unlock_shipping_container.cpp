/*
 * Swaps a locked container's closed objects for its open ones when a tagged body enters, then
 * launches the territory if one is set.
 */
#include "game/legacy/unlock_shipping_container.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/lists.h"
#include "game/npc/town/npc_territory.h"

namespace game {

ZV_DESCRIBE(zvUnlockShippingContainer, "zvDepreciated") {
  ZV_FIELDS(deactivateOnUnlock, activateOnUnlock, territory, isLocked);
  ZV_OPERATIONS(UnlockContainer);
}

void zvUnlockShippingContainer::TriggerBegan(const Ref<Collider>& other) {
  const Ref<RigidBody> body = other->AttachedBody();
  // The tag is read from the body's object, so any collider of that body will do. The lock check
  // keeps a second body from launching the territory again.
  if (isLocked && body && body->Owner()->Tag() == "zombierelease") UnlockContainer();
}

void zvUnlockShippingContainer::UnlockContainer() {
  isLocked = false;
  ShowOpen(true);
  if (!territory) return;
  territory->reSpawnWhenLow = true;
  territory->LaunchTerritory();
}

void zvUnlockShippingContainer::ShowOpen(bool open) {
  SetAllActive(deactivateOnUnlock, !open);
  SetAllActive(activateOnUnlock, open);
}

}  // namespace game
