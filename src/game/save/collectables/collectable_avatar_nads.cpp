/*
 * Collects a collectable and pays its counter when an avatar touches it or a shot hits it. Init
 * finds the two detectors and subscribes to them, and both handlers end in CollectNADS, which sets
 * nadsValue to 0. That zero turns away further touches and shots until Reset puts it back to 1.
 */
#include "game/save/collectables/collectable_avatar_nads.h"

#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/weapons/ballistics/ballistic_receivers.h"

namespace game {

ZV_DESCRIBE(zvCollectableAvatarNADS, "zvCollectables") {
  ZV_FIELDS(detectOnShoot, avatarDetection, collectForAvatar);
  ZV_OPERATIONS(Reset);
}

void zvCollectableAvatarNADS::StartComponent() {
  Base::StartComponent();
  Init();
}

void zvCollectableAvatarNADS::Init() {
  // A second run would subscribe both handlers again, so the flag lets only the first through.
  if (std::exchange(inited, true)) return;
  if (!detectOnShoot) detectOnShoot = GetInChildren<zvBallisticDetection>(Inactive::Include);
  if (detectOnShoot) {
    detectOnShoot->OnShot.Add(this, &Self::OnShot);
  } else {
    LogError("zvTool Spawner no trigger found");
  }
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (avatarDetection) {
    avatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
  } else {
    LogError("zvTool Spawner no trigger found");
  }
}

void zvCollectableAvatarNADS::OnAvatarEnter(const Ref<zvAvatarControllerManager>& controllerManager) {
  if (nadsValue <= 0 || !collectable) return;
  // Collecting pays nothing through this component, because its OnCollectObject is empty; the
  // payment is the separate call that follows.
  collectable->Collect();
  CollectNADS(collectForAvatar && controllerManager ? controllerManager->avatar() : nullptr);
}

void zvCollectableAvatarNADS::OnShot(const zvBallisticImpact& /*impact*/, const Ref<zvAvatar>& avatar) {
  if (nadsValue <= 0 || !collectable) return;
  collectable->Collect();
  CollectNADS(collectForAvatar ? avatar : nullptr);
}

void zvCollectableAvatarNADS::CollectNADS(const Ref<zvAvatar>& avatar) {
  Base::CollectNADS(avatar);
  // Must follow the base call, which reads nadsValue as the amount to pay.
  nadsValue = 0;
}

}  // namespace game
