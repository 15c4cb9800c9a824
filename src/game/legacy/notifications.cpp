/*
 * Shows the saved vermin count on a grinder's display, first from a late frame and again whenever
 * `AddVermin` is called, and separately requests the snowman outfit from the trophy manager.
 */
#include "game/legacy/notifications.h"

#include "engine/canvas/text.h"
#include "game/activities/trophy_manager.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvRatNotification, "zvDepreciated") { ZV_OPERATIONS(ResolveDisplay); }

void zvRatNotification::LateFrame() {
  Base::LateFrame();
  // The flag is set as it is tested, so later frames skip the save lookup.
  if (!std::exchange(hasChecked, true)) ResolveDisplay();
}

void zvRatNotification::ResolveDisplay() {
  collected = zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "verminDeposited");
  LogInfo("ResolveDisplay {}", collected);
  if (collectedDisplay) collectedDisplay->SetText(std::to_string(collected));
}

ZV_DESCRIBE(zvSnowNotification, "zvDepreciated") { ZV_OPERATIONS(NotifySnowman); }

void zvSnowNotification::NotifySnowman() { zvTrophyManager::UnlockAndNotifyOutfit("snowman", "snowmanmessage"); }

}  // namespace game
