/*
 * Records an achievement's unlock in the save and passes it on to listeners, the costume and the
 * popup. The unlocked state is looked up by assetId on each query; nothing is cached here.
 */
#include "game/save/achievements/achievement_object.h"

#include "engine/render/sprite.h"
#include "game/avatar/avatar.h"
#include "game/players/player.h"
#include "game/save/achievements/notification_object.h"
#include "game/save/saved_information.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvAchievementFile, "zvJAMS") {}
ZV_DESCRIBE(zvAchievementLibrary, "zvJAMS") {}
ZV_DESCRIBE(zvAchievementObject, "zvJAMS") { ZV_FIELDS(assetId, icon, singleUnlock, notification, costume); }

bool zvAchievementObject::IsUnlocked() const { return !assetId.empty() && zvSavedInformation::IsItemUnlocked(assetId); }

void zvAchievementObject::UnlockAchievement(const Ref<zvAvatar>& avatar) {
  const bool isFirst = !IsUnlocked();
  if (isFirst) {
    zvSavedInformation::UnlockItemById(assetId);
    // Raised after the save is updated, because zvUnlockOnAchievement asks IsUnlocked in its
    // handler and would otherwise stay locked.
    OnTriggerAchievement();
  }
  if (costume) costume->UnlockCostume();
  if (!notification || (!isFirst && notification->displayOnce)) return;
  notification->TriggerAlert(avatar && avatar->isControlledByPlayer ? avatar->player() : nullptr);
}

bool zvAchievementObject::SyncIdentity(zvLibraryFile& file, bool forceNewValue) {
  if (assetId == file.assetId) return false;
  // With "a" here and "b" in the file, both end as "a", or as "b" when forced.
  if (assetId.empty() || forceNewValue) assetId = file.assetId;
  file.assetId = assetId;
  return true;
}

}  // namespace game
