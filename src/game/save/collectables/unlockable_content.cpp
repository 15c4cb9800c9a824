/*
 * Switches scene objects between a locked and an unlocked state, depending on saved items, a saved
 * costume item or a receptacle being complete. The condition is checked on enabling, which catches
 * up on unlocks made before, and again when the matching event is raised. Once the unlocked flag
 * is set, later checks return early. For item lists the base class decides, and the derived types
 * act through LockContent and UnLockContent.
 */
#include "game/save/collectables/unlockable_content.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/lists.h"
#include "game/players/player_management.h"
#include "game/save/collectables/collectable_repository.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvUnlockableContent, "zvCollectables") {
  ZV_FIELDS(currentTabIndex, requiredItems, collectableType);
  ZV_OPERATIONS(CheckAllUnlocked);
}
ZV_DESCRIBE(zvItemUnlockableContent, "zvCollectables") { ZV_FIELDS(showOnUnlock, hideOnUnlock); }
ZV_DESCRIBE(zvCollectableUnlockableContent, "zvCollectables") {
  ZV_FIELDS(unlockableObjects, requireAlert, openHoodRenderer, closedHoodRenderer);
}
ZV_DESCRIBE(zvCostumeUnlockableContent, "zvCollectables") {
  ZV_FIELDS(costume, showOnUnlock, hideOnUnlock);
  ZV_OPERATIONS(CheckCostumeUnlocked);
}
ZV_DESCRIBE(zvRepositoryUnlockableContent, "zvCollectables") {
  ZV_FIELDS(unlockableObjects, hideOnUnlockObjects, repository);
  ZV_OPERATIONS(CheckRepository, NewCollectable);
}
ZV_DESCRIBE(zvRepositoryUnlockCostumeItem, "zvCollectables") { ZV_FIELDS(costume); }

// Item lists.

void zvUnlockableContent::Enabled() {
  CheckAllUnlocked();
  zvSavedInformation::GetInstance()->OnUpdateUnlockedItems.AddOnce(this, &Self::CheckAllUnlocked);
}

void zvUnlockableContent::CheckAllUnlocked() {
  if (unlocked) return;
  int found = 0;
  for (const std::string& id : requiredItems) {
    if (zvSavedInformation::IsItemUnlocked(id)) ++found;
  }
  // An empty list is met at once, 0 of 0. With three ids of which two are unlocked, 2 >= 3 fails
  // and LockContent runs, as it does at each check until the last one is in.
  unlocked = found >= requiredItems.Count();
  if (unlocked) {
    UnLockContent();
  } else {
    LockContent();
  }
}

void zvItemUnlockableContent::LockContent() {
  SetAllActive(showOnUnlock, false);
  SetAllActive(hideOnUnlock, true);
}

void zvItemUnlockableContent::UnLockContent() {
  SetAllActive(showOnUnlock, true);
  SetAllActive(hideOnUnlock, false);
}

void zvCollectableUnlockableContent::Enabled() {
  // The base check runs while requireAlert still has its set value, off by default, so a reward
  // already won appears without a pop-up; content still locked is armed only afterwards.
  Base::Enabled();
  // Only a reward won in play pops up.
  if (!unlocked) requireAlert = true;
}

void zvCollectableUnlockableContent::LockContent() { SetAllActive(unlockableObjects, false); }

void zvCollectableUnlockableContent::UnLockContent() {
  SetAllActive(unlockableObjects, true);
  if (!requireAlert) return;
  // The open hood is used only if its object is active; otherwise the closed one supplies the
  // material, the first in its list, or null if it has none.
  const bool openHood = openHoodRenderer && openHoodRenderer->Owner()->IsActive();
  const Ref<Renderer> shown = openHood ? openHoodRenderer : closedHoodRenderer;
  const Ref<Material> material = shown && !shown->SharedMaterials().IsEmpty() ? shown->SharedMaterials()[0] : nullptr;
  const Ref<zvUICamera> camera = zvUICameraManager::SystemUICamera();
  auto data = std::make_shared<zvUIRewardOnesieLayerData>();
  data->player = zvPlayerManagement::GetUniversalPlayer();
  if (!requiredItems.IsEmpty()) {
    data->material = material;
    data->openHood = openHood;
  }
  // The objects are already shown by now, so a missing camera costs only the pop-up.
  if (!camera) return;
  camera->Activate();
  camera->UpdateUILayer("reward_onesie", data);
}

// Costumes.

void zvCostumeUnlockableContent::Enabled() {
  CheckCostumeUnlocked();
  zvSavedInformation::GetInstance()->OnUpdateUnlockedCostumeItems.AddOnce(this, &Self::CheckCostumeUnlocked);
}

void zvCostumeUnlockableContent::CheckCostumeUnlocked() {
  // Without a costume neither list is switched, and the objects stay as the scene has them.
  if (unlocked || !costume) return;
  unlocked = zvSavedInformation::IsCostumeItemUnlocked(costume->assetId);
  if (unlocked) {
    UnLockContent();
  } else {
    LockContent();
  }
}

void zvCostumeUnlockableContent::LockContent() {
  SetAllActive(showOnUnlock, false);
  SetAllActive(hideOnUnlock, true);
}

void zvCostumeUnlockableContent::UnLockContent() {
  SetAllActive(showOnUnlock, true);
  SetAllActive(hideOnUnlock, false);
}

// Receptacles.

void zvRepositoryUnlockableContent::Enabled() {
  if (!repository) repository = Get<zvCollectableRepository>();
  if (!repository) return;
  // Checked before listening, so that a receptacle already complete unlocks without waiting for
  // another collection.
  CheckRepository();
  repository->OnNewCollection.AddOnce(this, &Self::NewCollectable);
}

void zvRepositoryUnlockableContent::Disabled() {
  if (repository) repository->OnNewCollection.Remove(this, &Self::NewCollectable);
}

void zvRepositoryUnlockableContent::NewCollectable() {
  LogInfo("NEW COLLECTION ");
  CheckRepository();
}

void zvRepositoryUnlockableContent::CheckRepository() {
  if (unlocked || !repository) return;
  LogInfo("check Unlocked");
  // Both lists are set from this one result, so they always change over together.
  unlocked = repository->IsComplete();
  SetAllActive(unlockableObjects, unlocked);
  SetAllActive(hideOnUnlockObjects, !unlocked);
}

}  // namespace game
