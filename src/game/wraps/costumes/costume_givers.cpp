/*
 * Two components hand out a costume entry, one when an avatar leaves a cubicle and one when an
 * avatar enters a detection volume. Both poll in LateFrame until scene loading has ended and a
 * manager exists, then subscribe to their event a single time. The volume's giver holds no costume
 * itself: it passes the avatar to the zvWRAPSAddCostume it refers to, so both routes end in the
 * same AssignToAvatar.
 */
#include "game/wraps/costumes/costume_givers.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/core/scenes/scene_loading.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/saved_world.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/costumes/wraps_costume_library.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSAddCostume, "zvWRAPS") {
  ZV_FIELDS(costume, spriteRenderer, isLoading);
  ZV_OPERATIONS(MakeAvailable, AssignSprite);
}

ZV_DESCRIBE(zvWRAPSUnlockAndNotifyCostumeItem, "zvWRAPS") { ZV_FIELDS(addCostume, avatarDetection, isLoading); }

// The cubicle's giver.

void zvWRAPSAddCostume::LateFrame() {
  if (!isLoading || zvSceneLoading::IsLoading() || !zvWRAPSManager::IsFound()) return;
  // Cleared before the subscription, so later frames return at the test above and the handler is
  // not added again.
  isLoading = false;
  GetReady();
}

void zvWRAPSAddCostume::GetReady() {
  if (const auto cubicle = Get<zvPortalooAvatarController>()) {
    cubicle->OnPreExitPortaloo.Add(this, &zvWRAPSAddCostume::AssignToAvatar);
  }
}

void zvWRAPSAddCostume::AssignToAvatar(const Ref<zvAvatar>& avatar) {
  if (!avatar || !avatar->hasWRAPSAssembler || !costume) return;
  // The unlock comes first and does not depend on the fit: an avatar of another creature type
  // still earns the costume, though the entry then refuses to dress it.
  costume->UnlockCostume();
  costume->AssignToAvatar(avatar);
  // The entity takes its record after the costume is on, and the world is marked for saving after
  // that.
  if (avatar->hasEntity()) avatar->avatarEntity()->UpdateCostume();
  zvSavedWorld::SetDirty();
}

void zvWRAPSAddCostume::MakeAvailable() {
  if (costume) costume->UnlockCostume();
}

void zvWRAPSAddCostume::AssignSprite() {
  if (!zvWRAPSManager::IsFound() || !costume) return;
  const Ref<zvWRAPSCostumeLibrary> library = zvWRAPSManager::GetCostumeLibrary(zvCreatureType::FROG);
  if (!library) return;
  for (const Ref<zvWRAPSCostumeFile>& file : library->Files()) {
    // Matching goes by asset id and does not stop at a hit, so the last matching file wins. With
    // no match the renderer keeps its sprite.
    if (file->assetId == costume->assetId && spriteRenderer) spriteRenderer->sprite = file->fullSprite;
  }
}

// The detection volume's giver.

void zvWRAPSUnlockAndNotifyCostumeItem::LateFrame() {
  if (!isLoading || zvSceneLoading::IsLoading() || !zvFAPSManager::IsFound()) return;
  isLoading = false;
  Initialize();
}

void zvWRAPSUnlockAndNotifyCostumeItem::Initialize() {
  // Set even if the search below fails, so a missing volume is reported once and not sought again.
  if (std::exchange(inited, true)) return;
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (!avatarDetection) return LogError("zvTool Spawner no trigger found");
  avatarDetection->onAvatarEnter.Add(this, &zvWRAPSUnlockAndNotifyCostumeItem::OnAvatarEnter);
}

void zvWRAPSUnlockAndNotifyCostumeItem::OnAvatarEnter(const Ref<zvAvatarControllerManager>& manager) {
  if (!manager || !addCostume) return;
  if (const Ref<zvAvatar> avatar = manager->avatar()) addCostume->AssignToAvatar(avatar);
}

}  // namespace game
