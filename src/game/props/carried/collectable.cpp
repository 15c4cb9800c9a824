/*
 * Pays a collectable's award into the saved scores, or takes its penalty from them. SetCollected
 * and SetDisposed share `isCollected`, so the first of the two to run settles the matter and the
 * other then does nothing. Both work on a score pot and on a counter chosen by type.
 * RemoveCollectable is a separate step that changes no score and destroys the object.
 */
#include "game/props/carried/collectable.h"

#include "game/npc/town/dummy_frog.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvCollectable, "zvInteraction") {
  ZV_FIELDS(awardValue, penaltyValue, collectableType, targetScorePot, isCollected, collectionText, parentGameObject,
            carryTarget);
  ZV_OPERATIONS(SetCollected, SetDisposed, RemoveCollectable);
}

namespace {

/// The counter that a collection of `type` adds one to; empty for the types that count nothing.
std::string_view DepositKey(zvCollectableType type) {
  switch (type) {
    case zvCollectableType::RUBBISH: return "rubbishDeposited";
    case zvCollectableType::CAT: return "catsDeposited";
    case zvCollectableType::POST: return "postDeposited";
    case zvCollectableType::CRIMINAL: return "criminalsDeposited";
    case zvCollectableType::FUEL: return "rocketfuel";
    case zvCollectableType::VERMIN: return "verminDeposited";
    default: return {};
  }
}

}  // namespace

int zvCollectable::GetNextId() { return ++*cId; }

void zvCollectable::Created() {
  uniqueId = GetNextId();
  if (!parentGameObject) parentGameObject = Owner();
}

void zvCollectable::SetCollected() {
  // The mark is set even when the award is 0, and then neither the score nor the counter moves.
  if (std::exchange(isCollected, true) || awardValue == 0) return;
  const auto profile =
      collectableType == zvCollectableType::FUEL ? zvSaveDataManager::CURRENCY : zvSaveDataManager::SCP;
  // With the defaults, a trophy adds 10 to "SCPPoints" and counts nothing; RUBBISH would also add
  // 1 to "rubbishDeposited".
  if (!targetScorePot.empty()) zvSaveDataManager::AddValueInteger(awardValue, profile, targetScorePot);
  const auto key = DepositKey(collectableType);
  if (!key.empty()) zvSaveDataManager::AddValueInteger(1, profile, key);
}

void zvCollectable::SetDisposed() {
  if (std::exchange(isCollected, true) || penaltyValue == 0) return;
  const auto key = GetTargetString(collectableType);
  if (!targetScorePot.empty())
    zvSaveDataManager::AddValueInteger(-penaltyValue, zvSaveDataManager::SCP, targetScorePot);
  zvSaveDataManager::AddValueInteger(-1, zvSaveDataManager::SCP, key);
}

std::string zvCollectable::GetTargetString(zvCollectableType type) {
  switch (type) {
    case zvCollectableType::RUBBISH: return "rubbishDeposited";
    case zvCollectableType::CAT: return "catsDeposited";
    case zvCollectableType::TV: return "tvsDeposited";
    case zvCollectableType::TROPHY: return "trophiesDeposited";
    case zvCollectableType::FRUIT: return "fruitDeposited";
    case zvCollectableType::POST: return "postDeposited";
    case zvCollectableType::PRINCESS: return "princessDeposited";
    case zvCollectableType::VERMIN: return "verminDeposited";
    default: LogWarning("zvCollectable zvCollectableType not recognized {}", EnumName(type)); return "rubbishDeposited";
  }
}

void zvCollectable::RemoveCollectable() {
  if (!carryTarget) carryTarget = Get<zvFrogCarriedItem>();
  // Letting go comes before the destruction, so that the frog's hands and the carry are cleared
  // while the thing still exists. With `throwDisabled` this is skipped and the thing is destroyed
  // as it is.
  if (carryTarget && carryTarget->IsHeld() && !carryTarget->throwDisabled) carryTarget->DetachObject();
  if (!parentGameObject) return;
  if (const auto dummy = parentGameObject->Get<zvDummyFrog>()) dummy->RemoveFrog();
  Destroy(parentGameObject);
}

}  // namespace game::zvInteraction
