/*
 * Passes a collision switch on to the ragdoll, or logs the owner's name when there is none.
 */
#include "game/body/ragdoll_controller.h"

namespace game {

ZV_DESCRIBE(zvRagdollController, "zvCharacter") { ZV_FIELDS(_ragdoll); }

void zvRagdollController::SetCollisionStatus(bool useCollision) {
  if (!ragdoll()) return LogError("ragdoll is missing {}", Owner()->Name());
  ragdoll()->SetRagdollCollisionStatus(useCollision);
}

}  // namespace game
