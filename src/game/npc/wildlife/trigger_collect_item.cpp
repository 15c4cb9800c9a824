/*
 * Offers a hat as an interactive object: taking it unlocks the hat for everyone, dresses the taker
 * and hides the pickup.
 */
#include "game/npc/wildlife/trigger_collect_item.h"

#include "game/frog/costume/costume_manager.h"

namespace game {

ZV_DESCRIBE(zvTriggerCollectItem, "zvNPC") { ZV_OPERATIONS(ActivateItem); }

void zvTriggerCollectItem::Initialize() {
  Owner()->SetTag("FrogInteraction");
  zvInteractiveObject::Initialize();
  // Asked as the costume menus ask; the answer is not kept.
  for (int player = 0; player <= zvCostumeManager::kLastPlayerNum; ++player)
    if (zvCostumeManager::CheckAccessoryUnlocked(kAccessory, player)) break;
}

void zvTriggerCollectItem::ActivateItem(int playerNum) {
  zvCostumeManager::UnlockAccessoryItemAll(kAccessory, kMessage);
  zvCostumeManager::SetAccessoryByName(kAccessory, playerNum);
  // Switched off rather than destroyed, so the object stays in the scene, inactive.
  Owner()->SetActive(false);
}

}  // namespace game
