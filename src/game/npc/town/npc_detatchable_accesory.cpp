/*
 * Drops a worn accessory into the world and lets whoever touches it put it on. DetatchObject
 * either swaps it for a spawned object or turns it into a loose body and stamps the time.
 * CollisionBegan acts only on a loose one, handing it to a player or an NPC and destroying the
 * object.
 */
#include "game/npc/town/npc_detatchable_accesory.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_customizer.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game {

ZV_DESCRIBE(zvNPCDetatchableAccesory, "zvNPC") {
  ZV_FIELDS(expectedMass, colliders, isEgg, canBeCollected, spawnOnDetach);
  ZV_OPERATIONS(DetatchObject, ExplosionEvent);
}

void zvNPCDetatchableAccesory::DetatchObject() {
  const Ref<RigidBody> body = Owner()->GetOrAdd<RigidBody>();
  const auto loosen = [this] {
    for (const auto& piece : colliders) {
      if (piece) piece->SetLayer(Owner()->Layer());
    }
    Owner()->SetParent(nullptr);
  };
  // This branch returns before `isDetached` is set, so an accessory that is replaced is neither
  // counted as an egg nor picked up.
  if (spawnOnDetach) {
    loosen();
    // Turned off before the replacement appears in the same place, so that the two bodies don't
    // push each other apart.
    body->SetDetectCollisions(false);
    const auto made = Instantiate(spawnOnDetach, Owner()->Position(), Owner()->Rotation());
    made->SetName(made->Name() + "deteactable");
    body->SetMass(expectedMass);
    body->SetKinematic(false);
    Destroy(Owner());
    return;
  }
  isDetached = true;
  loosen();
  body->SetMass(expectedMass);
  body->SetKinematic(false);
  if (const auto breakable = Owner()->Get<zvPhysicsV2::zvBreakableObject>(); breakable && !breakable->startActive)
    breakable->Initialize();
  if (isEgg && zvNPCLightManager::HasInstance()) zvNPCLightManager::GetInstance()->AddEgg();
  lastDrop = Clock::Now();
}

void zvNPCDetatchableAccesory::CollisionBegan(const Collision& collision) {
  if (!isDetached || !canBeCollected || Clock::Now() - lastDrop < kCollectDelay) return;
  const Ref<RigidBody> other = collision.body;
  if (!other) return;
  // The object's name serves as the accessory id, so renaming the object changes what is put on.
  const std::string id = Owner()->Name();
  if (zvLimbDetection::IsPlayerBody(other)) {
    const auto frog = zvLimbDetection::GetFrogPlayer(other);
    if (!frog) return;
    zvCostumeManager::SetAccessoryByName(id, frog->playerNum());
    Destroy(Owner());
  } else if (const auto npc = other->Owner()->Get<zvNPCLightController>()) {
    if (!npc->customizer) return;
    zvCostumeManager::SetNPCAccessory(id, npc->customizer->GetAccessoriesManager());
    Destroy(Owner());
  }
}

}  // namespace game
