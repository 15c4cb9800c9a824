/*
 * Dresses an avatar that enters the detection volume in the costume of a display. LateFrame waits
 * for the scene and two managers, then Init connects the volume and finds the display. Unlike the
 * other givers it does not unlock the costume: it goes straight to the entry's AssignToAvatar.
 */
#include "game/wraps/costumes/wraps_dispencer.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/core/scenes/scene_loading.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/saved_world.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvWRAPSDispencer, "zvWRAPS") {
  ZV_FIELDS(costumeDisplay, avatarDetection);
  ZV_OPERATIONS(ApplyToAvatar);
}

void zvWRAPSDispencer::LateFrame() {
  if (!isLoading) return;
  if (zvSceneLoading::IsLoading() || !zvFAPSManager::IsFound() || !zvAvatarEntityManager::IsFound()) return;
  isLoading = false;
  Init();
}

void zvWRAPSDispencer::Init() {
  if (std::exchange(inited, true)) return;
  // A volume set beforehand is kept. Otherwise the search includes inactive children, so a volume
  // that is switched off at this moment is still found.
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (avatarDetection) {
    avatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
  } else {
    // No return here: the display is still looked up, because ApplyToAvatar can also be called
    // directly, without a volume.
    LogError("zvTool Spawner no trigger found");
  }
  if (!costumeDisplay) costumeDisplay = Get<zvWRAPSCostumeDisplay>();
}

void zvWRAPSDispencer::OnAvatarEnter(Ref<zvAvatarControllerManager> manager) {
  // The avatar may be empty; ApplyToAvatar tests for that.
  if (manager) ApplyToAvatar(manager->avatar());
}

void zvWRAPSDispencer::ApplyToAvatar(const Ref<zvAvatar>& avatar) {
  if (!avatar || !costumeDisplay || !costumeDisplay->costume) return;
  costumeDisplay->costume->AssignToAvatar(avatar);
  // What it now wears is kept with the frog, as the other givers keep it, so that it is still worn next time.
  if (avatar->hasEntity()) avatar->avatarEntity()->UpdateCostume();
  zvSavedWorld::SetDirty();
}

}  // namespace game
