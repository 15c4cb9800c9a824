/*
 * Relays a capsule's collisions and warnings to `target`, and each frame eases the capsule between
 * its authored size and its limp size as the ragdoll state changes.
 */
#include "game/frog/ragdoll/send_collision_to_character.h"

#include "engine/physics/collider.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/ragdoll/ragdoll_controller.h"

namespace game {

ZV_DESCRIBE(zvSendCollisionToCharacter, "") {
  ZV_FIELDS(target, caps);
  ZV_OPERATIONS(WarningPreparationShot);
}

void zvSendCollisionToCharacter::Started() {
  if (caps) {
    // Frame scales these authored sizes, so they must be read before it first resizes the capsule.
    startRadius = standRadius = caps->Radius();
    startHeight = standHeight = caps->Height();
  }
  ragTime = Clock::Now();
}

void zvSendCollisionToCharacter::Frame() {
  const Ref<zvFrogData> frog = target ? target->GetFrogData() : nullptr;
  const Ref<zvCharacterV2::zvRagdollController> ragdoll = frog ? frog->ragdollController() : nullptr;
  if (!ragdoll || !caps) return;
  const bool limp = ragdoll->IsRagdoll();
  if (limp != (ragState == 1)) {
    ragState = limp ? 1 : 0;
    // Starting from the present size avoids a jump when the state flips midway. An authored radius
    // of 0.5 shrinks towards 0.05 and is 0.275 after half a second; if the frog rises then, it
    // grows from 0.275 to 0.5 over a full second.
    standRadius = caps->Radius();
    standHeight = caps->Height();
    ragTime = Clock::Now();
  }
  const float share = limp ? kLimpShare : 1;
  const float goalRadius = share * startRadius;
  const float goalHeight = share * startHeight;
  const float s = (Clock::Now() - ragTime) / kResizeSeconds;
  // Past the end the exact goal is written, so no step is left over from the last frame.
  if (s > 1) {
    caps->SetRadius(goalRadius);
    caps->SetHeight(goalHeight);
    return;
  }
  const float t = std::max(0.0f, s);
  caps->SetRadius(standRadius + t * (goalRadius - standRadius));
  caps->SetHeight(standHeight + t * (goalHeight - standHeight));
}

void zvSendCollisionToCharacter::CollisionBegan(const Collision& collision) {
  if (target) target->ProcessCollisionData(collision);
}

void zvSendCollisionToCharacter::WarningPreparationShot() {
  if (target) target->WarningPreparationShot();
}

}  // namespace game
