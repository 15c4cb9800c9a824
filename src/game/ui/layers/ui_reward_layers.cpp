/*
 * Shows an unlocked item for four seconds and then hides the layer. The base class runs the
 * sequence: it takes the data, calls ShowReward, and restarts the watch that UpdateDisplay reads.
 * Each derived layer overrides only ShowReward, where it checks for its own kind of data and
 * dresses its renderers.
 */
#include "game/ui/layers/ui_reward_layers.h"

#include "game/props/faps/faps_file.h"
#include "game/props/faps/faps_manager.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_manager.h"

namespace game {

namespace {

// Only the first required item is looked up. A missing costume, an empty list or an unknown file
// gives null, which SetShown takes as "keep the present material".
Ref<Material> SkinOf(const Ref<zvWRAPSCostumeEntry>& costume) {
  if (!costume || costume->requiredItems.IsEmpty()) return nullptr;
  const auto file = zvWRAPSManager::GetFileByAssetId(zvCreatureType::FROG, costume->requiredItems.First());
  return file ? file->skin : nullptr;
}

void SetShown(const zvUiRewardCostumeItemDisplay& display, bool shown, const Ref<Material>& skin = nullptr) {
  for (const Ref<Renderer>& renderer : display.renderers) {
    if (!renderer) continue;
    if (skin) renderer->SetSharedMaterial(skin);
    renderer->SetEnabled(shown);
  }
  if (display.go) display.go->SetActive(shown);
}

}  // namespace

ZV_DESCRIBE(zvUIRewardLayerBase, "zvCamera.ui") {}

void zvUIRewardLayerBase::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  ShowReward(data);
  // Restarted with every update, so a second reward arriving while the first is up gets its own
  // full four seconds.
  _rewardTime->Restart();
}

void zvUIRewardLayerBase::UpdateDisplay() {
  constexpr float kShownSeconds = 4;
  if (_rewardTime->Seconds() > kShownSeconds) HideLayer();
}

ZV_DESCRIBE(zvUIRewardLayer, "zvCamera.ui") { ZV_FIELDS(diskRenderer); }

void zvUIRewardLayer::ShowReward(const std::shared_ptr<zvUILayerData>& data) {
  const auto* disk = AsExactly<zvUIRewardLayerData>(data);
  if (!disk || !diskRenderer) return;
  const auto file = zvFAPSManager::GetFileByAssetId(disk->assetId);
  if (file && file->FloppyDiskMaterial) diskRenderer->SetSharedMaterial(file->FloppyDiskMaterial);
}

ZV_DESCRIBE(zvUIRewardOnesieLayer, "zvCamera.ui") { ZV_FIELDS(openHoodRenderer, closedHoodRenderer); }

void zvUIRewardOnesieLayer::ShowReward(const std::shared_ptr<zvUILayerData>& data) {
  const auto* onesie = AsExactly<zvUIRewardOnesieLayerData>(data);
  if (!onesie) return;
  // The other hood is switched off as well, since the layer may still show it from an earlier
  // reward. With openHood true, the closed one goes and the open one gets the material.
  if (const auto other = onesie->openHood ? closedHoodRenderer : openHoodRenderer) other->Owner()->SetActive(false);
  if (const auto shown = onesie->openHood ? openHoodRenderer : closedHoodRenderer) {
    shown->SetSharedMaterial(onesie->material);
    shown->Owner()->SetActive(true);
  }
}

ZV_DESCRIBE(zvUiRewardCostumeItemDisplay, "zvCamera.ui") { ZV_FIELDS(name, go, renderers, useMaterial); }

ZV_DESCRIBE(zvUIRewardCostumeItemLayer, "zvCamera.ui") { ZV_FIELDS(displays); }

void zvUIRewardCostumeItemLayer::ShowReward(const std::shared_ptr<zvUILayerData>& data) {
  // Everything is hidden before the data is checked, so no item of an earlier reward stays
  // visible. Several displays may share a name, and then all of them are shown.
  for (const auto& display : displays) SetShown(display, false);
  const auto* reward = AsExactly<zvUIRewardCostumeItemLayerData>(data);
  if (!reward) return;
  for (const auto& display : displays) {
    if (display.name == reward->item)
      SetShown(display, true, display.useMaterial ? SkinOf(reward->costumeEntry) : nullptr);
  }
}

}  // namespace game
