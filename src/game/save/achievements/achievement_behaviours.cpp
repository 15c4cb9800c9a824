/*
 * Ties scene objects to achievements: one component shows and hides objects by whether an
 * achievement is unlocked, another awards one when an avatar enters. The zone calls
 * UnlockAchievement, whose event reaches the behaviours subscribed in Enabled. An unlock already
 * in the save raises no event, so LateFrame looks it up once after loading.
 */
#include "game/save/achievements/achievement_behaviours.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/core/lists.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/save/achievements/achievement_object.h"

namespace game {

ZV_DESCRIBE(zvAchievementBehaviour, "zvJAMS") { ZV_FIELDS(achievement); }

void zvAchievementBehaviour::OnTriggerAchievement() { LogInfo(" this achiement is now triggered "); }

void zvAchievementBehaviour::Enabled() {
  if (achievement) achievement->OnTriggerAchievement.Add(this, &Self::OnTriggerAchievement);
}

void zvAchievementBehaviour::Disabled() {
  if (achievement) achievement->OnTriggerAchievement.Remove(this, &Self::OnTriggerAchievement);
}

ZV_DESCRIBE(zvUnlockOnAchievement, "zvJAMS") { ZV_FIELDS(showOnUnLock, hideOnUnLock); }

void zvUnlockOnAchievement::Lock(bool forceLock) {
  // isLocked starts out true, so without forceLock the call from Created would skip Show and leave
  // the objects as the scene had them.
  if (forceLock || !isLocked) Show(true);
}

void zvUnlockOnAchievement::OnTriggerAchievement() {
  Base::OnTriggerAchievement();
  if (achievement->IsUnlocked()) return Unlock();
  Lock(/*forceLock=*/false);
}

void zvUnlockOnAchievement::LateFrame() {
  if (_ready || zvSceneCompiler::IsLoading()) return;
  _ready = true;
  if (achievement && achievement->IsUnlocked()) Unlock();
}

void zvUnlockOnAchievement::Show(bool locked) {
  isLocked = locked;
  SetAllActive(showOnUnLock, !locked);
  SetAllActive(hideOnUnLock, locked);
}

ZV_DESCRIBE(zvAchievementTriggerZone, "zvJAMS") { ZV_FIELDS(achievement, avatarDetection, playerOnly); }

void zvAchievementTriggerZone::Initialize() {
  if (!achievement || !achievement->available()) return;
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (!avatarDetection) return LogError("zvAchievementTriggerZone - no trigger found");
  avatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
}

void zvAchievementTriggerZone::OnAvatarEnter(const Ref<zvAvatarControllerManager>& visitor) {
  const Ref<zvAvatar> avatar = visitor->avatar();
  // Availability is tested in Initialize alone, so a return visit gets here again and
  // UnlockAchievement decides what repeats. With playerOnly set, an avatar not controlled by a
  // player is ignored.
  if (!playerOnly || avatar->isControlledByPlayer) achievement->UnlockAchievement(avatar);
}

}  // namespace game
