/*
 * Tracks ticked items and unlocks costumes once enough are ticked. Persistent ticks are written to
 * the save, while local ones live in _complete alone. InitSavedData and UpdateMaterialStatus both
 * grant due rewards through UnlockEarnedRewards, but the latter also announces them, so a reward
 * granted by the former gets no alert later.
 */
#include "game/save/achievements/check_list_definition.h"

#include "engine/render/material.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvCheckListItemFile, "zvJAMS") { ZV_FIELDS(itemType, materialRef); }

bool zvCheckListItemFile::complete() {
  // A tick found in the save is cached; a missing one is looked up again on the next call.
  if (!_complete && IsPersistent()) _complete = zvSavedInformation::IsItemUnlocked(UnlockId());
  return _complete;
}

void zvCheckListItemFile::SetComplete(bool complete) {
  // Must run before _complete changes, as the step from unticked to ticked is what writes the
  // save.
  if (!_complete && complete && IsPersistent()) zvSavedInformation::UnlockItemById(UnlockId());
  _complete = complete;
}

ZV_DESCRIBE(zvUnlockableCheckListCostumeItem, "zvJAMS") {
  ZV_FIELDS(name, costumeItem, requiredChecklistItems, useAlert);
}
ZV_DESCRIBE(zvCheckListDefinition, "zvJAMS") { ZV_FIELDS(checklistName, checklistMaterial, unlockableCostumeItems); }

int zvCheckListDefinition::completed() const {
  return static_cast<int>(std::ranges::count_if(fileList, [](const auto& item) { return item && item->complete(); }));
}

void zvCheckListDefinition::InitSavedData() {
  LogError("INIT SAVE DATA Check List  {}", completed());
  UnlockEarnedRewards();
}

void zvCheckListDefinition::UpdateMaterialStatus() {
  for (const Ref<zvCheckListItemFile>& item : Files()) {
    // The material is tested per item rather than up front, so a list without one still reaches
    // the rewards below.
    if (!checklistMaterial || !checklistMaterial->HasProperty(item->materialRef)) continue;
    checklistMaterial->SetFloat(item->materialRef, item->complete() ? 1 : 0);
  }
  for (const auto& reward : UnlockEarnedRewards()) DisplayAlert(reward);
}

void zvCheckListDefinition::DisplayAlert(const zvUnlockableCheckListCostumeItem& reward) {
  const Ref<zvUICamera> camera = reward.useAlert ? zvUICameraManager::SystemUICamera() : nullptr;
  if (!camera) return;
  auto layer = std::make_shared<zvUIRewardCostumeItemLayerData>();
  layer->costumeEntry = reward.costumeItem;
  layer->item = reward.name;
  camera->Activate();
  camera->UpdateUILayer("reward_costume_item", layer);
}

List<zvUnlockableCheckListCostumeItem> zvCheckListDefinition::UnlockEarnedRewards() {
  const int ticked = completed();
  List<zvUnlockableCheckListCostumeItem> unlocked;
  for (const auto& reward : unlockableCostumeItems) {
    // With 3 items ticked, a reward that needs 3 passes and one that needs 4 waits.
    if (!reward.costumeItem || reward.requiredChecklistItems > ticked) continue;
    // Costumes already unlocked are left out of the answer, which keeps UpdateMaterialStatus from
    // announcing them again.
    if (zvSavedInformation::IsCostumeItemUnlocked(reward.costumeItem->assetId)) continue;
    zvSavedInformation::UnlockCostumeItemById(reward.costumeItem->assetId);
    unlocked.Add(reward);
  }
  return unlocked;
}

}  // namespace game
