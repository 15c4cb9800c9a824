/*
 * Turns a running count of smashed tokens into costume unlocks. Init restores the count from the
 * saved items and grants what it already earns without any alert. After that CheckItem passes each
 * new token to CountItem, which saves it, raises the count and announces the rewards just reached.
 * Both paths share totalUnlocked and the unlocked flag of each item.
 */
#include "game/wraps/costumes/unlockable_lunar_new_year_content.h"

#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/trigger_collect_lunar_fortune.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvUnlockableLunarCostumeItem, "zvWRAPS") { ZV_FIELDS(name, costumeItem, requiredFortuneTokens, unlocked); }
ZV_DESCRIBE(zvUnlockableLunarNewYearContent, "zvWRAPS") {
  ZV_FIELDS(unlockableItems, fortureTokens, fortuneTokenParent, stem, totalUnlocked, isLoaded);
}

void zvUnlockableLunarNewYearContent::LateFrame() {
  if (isLoaded || zvSceneLoading::IsLoading()) return;
  Initialize();
  isLoaded = true;
}

void zvUnlockableLunarNewYearContent::Init() {
  for (const Ref<zvTriggerCollectLunarFortune>& token : fortureTokens) {
    // The count rests on saved item ids: with the default stem, token 7 is looked up as
    // "lunartoken22_7". Changing the stem would orphan the tokens already saved.
    if (!token || !zvSavedInformation::IsItemUnlocked(TokenId(token->fortuneId))) continue;
    token->Complete();
    ++totalUnlocked;
  }
  for (zvUnlockableLunarCostumeItem& item : unlockableItems) {
    if (!item.costumeItem) continue;
    const std::string& id = item.costumeItem->assetId;
    if (zvSavedInformation::IsCostumeItemUnlocked(id)) {
      item.unlocked = true;
    } else if (totalUnlocked >= item.requiredFortuneTokens) {
      zvSavedInformation::UnlockCostumeItemById(id);
      item.unlocked = true;
    }
  }
}

void zvUnlockableLunarNewYearContent::CheckItem(int32_t fortuneId) {
  LogInfo("CALL CHECK ITEM {}", fortuneId);
  if (const Ref<zvUnlockableLunarNewYearContent> instance = FindManager(*s_instance, {})) {
    // Initialisation goes before the count, because Init reads the saved tokens: run after the
    // save in CountItem, it would count this token a second time.
    instance->Initialize();
    instance->CountItem(fortuneId);
  }
}

void zvUnlockableLunarNewYearContent::CountItem(int32_t fortuneId) {
  zvSavedInformation::UnlockItemById(TokenId(fortuneId));
  ++totalUnlocked;
  for (zvUnlockableLunarCostumeItem& item : unlockableItems) {
    // Rewards granted earlier are skipped, so each is announced once. One token can earn several
    // if they need the same number.
    if (item.unlocked || item.requiredFortuneTokens > totalUnlocked) continue;
    if (item.costumeItem) zvSavedInformation::UnlockCostumeItemById(item.costumeItem->assetId);
    item.unlocked = true;
    DisplayAlert(item);
  }
}

void zvUnlockableLunarNewYearContent::DisplayAlert(const zvUnlockableLunarCostumeItem& item) {
  const Ref<zvUICamera> camera = zvUICameraManager::SystemUICamera();
  if (!camera) return;
  auto layer = std::make_shared<zvUIRewardCostumeItemLayerData>();
  layer->costumeEntry = item.costumeItem;
  layer->item = item.name;
  camera->Activate();
  camera->UpdateUILayer("reward_costume_item", layer);
}

}  // namespace game
