/*
 * Watches two counters every late frame and grants a reward for each when it passes kRewardCount.
 * Started first reads what is already unlocked, so that a reward from an earlier run is not given
 * again. The bulb counter is shared by the whole program, while the snow kills come from the saved
 * world.
 */
#include "game/wraps/costumes/unlockable_xmas_content.h"

#include "game/save/collectables/collectable_faps_disk.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/save/saved_information.h"
#include "game/save/saved_world.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvUnlockableXmasContent, "zvWRAPS") {
  ZV_FIELDS(onesieUnlocked, snowmanUnlocked, xmasOnsie, xmasMaterial, snowmanCollectable, snowmanCollectableFAPS);
  ZV_OPERATIONS(UnlockOnsie, UnlockSnowman);
}

void zvUnlockableXmasContent::Started() {
  onesieUnlocked = xmasOnsie && zvSavedInformation::IsCostumeItemUnlocked(xmasOnsie->assetId);
  snowmanUnlocked = snowmanCollectableFAPS && snowmanCollectableFAPS->unlocked();
}

void zvUnlockableXmasContent::LateFrame() {
  // The comparison is strict: at 49 bulbs nothing happens, and the 50th wins the onesie.
  if (!onesieUnlocked && *smashedBulbs > kRewardCount) UnlockOnsie();
  if (!snowmanUnlocked && zvSavedWorld::snowKills() > kRewardCount) UnlockSnowman();
}

void zvUnlockableXmasContent::UnlockOnsie() {
  // Set first, so the reward is not repeated on the next frame even when there is no camera to
  // show it.
  onesieUnlocked = true;
  if (xmasOnsie) zvSavedInformation::UnlockCostumeItemById(xmasOnsie->assetId);
  const Ref<zvUICamera> camera = zvUICameraManager::SystemUICamera();
  if (!camera) return;
  auto layer = std::make_shared<zvUIRewardOnesieLayerData>();
  layer->material = xmasMaterial;
  layer->openHood = true;
  camera->Activate();
  camera->UpdateUILayer("reward_onesie", layer);
}

void zvUnlockableXmasContent::UnlockSnowman() {
  snowmanUnlocked = true;
  if (snowmanCollectable) snowmanCollectable->Collect();
}

}  // namespace game
