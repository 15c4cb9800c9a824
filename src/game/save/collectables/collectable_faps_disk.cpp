/*
 * Turns a collected disk into unlocked asset ids in the saved information and a reward layer on
 * the system UI camera. Whether the disk is locked is worked out from the saved information at
 * each call, so one test decides both whether the disk appears and whether collecting it does
 * anything.
 */
#include "game/save/collectables/collectable_faps_disk.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

ZV_DESCRIBE(zvCollectableFAPSDisk, "zvCollectables") {
  ZV_FIELDS(currentTabIndex, requiredItems, diskRenderer, HideOnUnlocked);
  ZV_OPERATIONS(UpdateFloppyDisk);
}

bool zvCollectableFAPSDisk::IsLocked() const {
  if (requiredItems.IsEmpty()) return true;
  for (const std::string& id : requiredItems) {
    if (id.empty() || !zvSavedInformation::IsFAPSDiskUnlocked(id)) return true;
  }
  return false;
}

void zvCollectableFAPSDisk::UpdateFloppyDisk(const Ref<Material>& material) {
  if (diskRenderer) diskRenderer->SetSharedMaterial(material);
}

void zvCollectableFAPSDisk::StartComponent() {
  // Returns before the base subscribes, so an earned disk has no handlers to remove later and
  // listening stays false.
  if (HideOnUnlocked && unlocked()) {
    Owner()->SetActive(false);
    return;
  }
  Base::StartComponent();
}

void zvCollectableFAPSDisk::OnCollectObject() {
  // An empty list passes here, since IsLocked reports it as locked; the check before First() then
  // stops it.
  if (!IsLocked()) return;
  Base::OnCollectObject();
  for (const std::string& id : requiredItems) zvSavedInformation::UnlockFAPSDiskById(id);
  const Ref<zvUICamera> camera = zvUICameraManager::SystemUICamera();
  if (!camera || requiredItems.IsEmpty()) return;
  const auto data = std::make_shared<zvUIRewardLayerData>();
  // The reward layer gets the first id only, however many were unlocked.
  data->assetId = requiredItems.First();
  camera->Activate();
  camera->UpdateUILayer("reward", data);
}

}  // namespace game
