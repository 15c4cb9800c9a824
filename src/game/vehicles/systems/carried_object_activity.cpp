/*
 * Supplies the placement pod for a carried object's activity and tells when the player asks for
 * it. The base class makes the pod on demand and reads the remote button, while the remote
 * controller takes its targets and camera focus from a proxy looked up on its target item at each
 * call.
 */
#include "game/vehicles/systems/carried_object_activity.h"

#include "game/players/player.h"
#include "game/players/player_actions.h"

namespace game {

ZV_DESCRIBE(zvCarriedObjectActivity, "zvVehicles") { ZV_FIELDS(placementPodPrefab, placementPod); }

ZV_DESCRIBE(zvPlacementTargetProxy, "zvVehicles") { ZV_FIELDS(targets, focusTransform); }

Ref<SceneObject> zvCarriedObjectActivity::GetPlacementPod() {
  // Later calls return the same pod without moving it; with neither pod nor template the result is
  // null.
  if (!placementPod && placementPodPrefab) {
    placementPod = Instantiate(placementPodPrefab, Owner()->Position(), Owner()->Rotation());
  }
  return placementPod;
}

bool zvCarriedObjectActivity::UpdateInteraction(const Ref<zvPlayer>& player) {
  return player && player->Actions && player->Actions->ActivateRemote.WasPressed();
}

namespace zvVehicles {

ZV_DESCRIBE(zvRemoteController, "zvVehicles") { ZV_FIELDS(targetItem); }

Ref<zvPlacementTargetProxy> zvRemoteController::Proxy() const {
  return targetItem ? targetItem->Get<zvPlacementTargetProxy>() : nullptr;
}

List<Ref<SceneObject>> zvRemoteController::GetPlacementTargets() {
  const Ref<zvPlacementTargetProxy> proxy = Proxy();
  return proxy ? proxy->targets : List<Ref<SceneObject>>();
}

Ref<SceneObject> zvRemoteController::GetOverideCameraFocus() {
  const Ref<zvPlacementTargetProxy> proxy = Proxy();
  return proxy ? proxy->focusTransform : nullptr;
}

}  // namespace zvVehicles
}  // namespace game
