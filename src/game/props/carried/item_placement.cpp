/*
 * Decides which frogs are locked into a placement and hands them to StartHold. The two volumes do
 * so on contact, sorting colliders through PlaceableFrog; the car seat does so when a frog
 * interacts with it or a caller uses Seat. Whatever a volume makes a frog drop is dropped before
 * the hold begins.
 */
#include "game/props/carried/item_placement.h"

#include "engine/physics/collider.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/mechanics/travel/teleporter.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvFrogSelectPlacement, "zvInteraction") { ZV_FIELDS(placementSlot); }

ZV_DESCRIBE(zvFrogTriggerPlacement, "zvInteraction") { ZV_FIELDS(placement, forceDropObjects, forceDropNonRelaxItems); }

ZV_DESCRIBE(zvFrogTriggerPlacementCheck, "zvInteraction") { ZV_FIELDS(placementSlot, forceDropObjects, teleports); }

ZV_DESCRIBE(zvCarSeatPlacement, "zvInteraction") { ZV_FIELDS(placementSlot, doorID, col); }

void zvFrogTriggerPlacement::Started() {
  // An authored placement wins, then the slot of a select placement on this object. The last
  // resort searches below the parent, inactive objects included, or below this object when it has
  // no parent. The warning marks that search even when it succeeds.
  if (!placement) {
    if (const auto select = Get<zvFrogSelectPlacement>()) placement = select->placementSlot;
  }
  if (placement) return;
  const auto parent = Owner()->Parent();
  placement = parent ? parent->GetInChildren<zvFrogPlacement>(Inactive::Include) : GetInChildren<zvFrogPlacement>();
  LogWarning("WARNING HAD TO SEARCGH FOR PLACEMENT ");
}

namespace {

/// The player's frog whose body `other` is, when it may be placed: a living one, and with `frogsOnly` a frog, not a
/// pig. The trigger placement says when it finds no frog.
Ref<zvFrogData> PlaceableFrog(const Ref<Collider>& other, bool frogsOnly) {
  const auto body = other->AttachedBody();
  if (!zvLimbDetection::IsPlayerBody(body)) return nullptr;
  const auto frog = zvLimbDetection::GetFrogPlayer(body);
  if (!frog) {
    if (frogsOnly) LogWarning("frogData not found on {}", body->Owner()->Name());
    return nullptr;
  }
  if (frog->isDoneFor || frog->isKilled || (frogsOnly && !frog->isFrog())) return nullptr;
  return frog;
}

}  // namespace

void zvFrogTriggerPlacement::TriggerBegan(const Ref<Collider>& other) {
  if (!other) return LogWarning("other on zvFrogTriggerPlacement not found");
  if (!placement) return LogWarning("placement on zvFrogTriggerPlacement not found");
  // Asked before anything is dropped, so a frog that touches a taken placement keeps what it
  // carries.
  if (!placement->IsAvailable()) return;
  const auto frog = PlaceableFrog(other, true);
  if (!frog) return;
  if (forceDropObjects) {
    frog->DropObjects();
  } else if (forceDropNonRelaxItems) {
    frog->DropNonRelaxObjects();
  }
  placement->StartHold(frog);
}

void zvFrogTriggerPlacementCheck::TriggerBegan(const Ref<Collider>& other) {
  if (!other) return;
  // One busy teleporter is enough to refuse the frog; empty entries are skipped.
  for (const auto& teleporter : teleports) {
    if (teleporter && teleporter->IsTeleporting()) return;
  }
  // Passing false admits a living pig as well and silences the missing-frog warning.
  const auto frog = PlaceableFrog(other, false);
  if (!frog || !placementSlot) return;
  if (forceDropObjects) frog->DropObjects();
  placementSlot->StartHold(frog);
}

void zvCarSeatPlacement::Seat(const Ref<zvFrogPlayer>& frog) {
  if (!frog || frog->GetIsDoneFor() || frog->HasBeenKilled()) return;
  if (placementSlot) placementSlot->StartHold(frog);
}

// Availability is tested here and not in Seat, so a direct call to Seat reaches StartHold without
// that test.
void zvCarSeatPlacement::ActivateInteraction(const Ref<zvFrogPlayer>& frog) {
  // A seat taken, or left a moment ago, is not offered.
  if (placementSlot && placementSlot->IsAvailable()) Seat(frog);
}

void zvCarSeatPlacement::Init() {
  Owner()->SetLayer(LayerByName("FrogInteraction"));
  Owner()->SetTag("FrogInteraction");
  zvInteractiveObject::Init();
  if (!col) col = Get<Collider>();
}

}  // namespace game::zvInteraction
