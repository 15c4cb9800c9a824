/*
 * Runs a seat from which a player aims a gizmo to place catalogue items and take them off.
 * ProcessInput only notes the requests, and ProcessLateUpdate refreshes the gizmo's lock, carries
 * them out and clears them. SetRigManager starts the gizmo for a sitting and Unsubscribe stops it.
 */
#include "game/avatar/controllers/faps_desk_avatar_controller.h"

#include "game/avatar/avatar.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/avatar/zone_view_avatar_camera_controller.h"
#include "game/camera/camera_component.h"
#include "game/players/player.h"
#include "game/props/faps/faps_file.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_manager.h"
#include "game/props/faps/spawn_gizmo.h"

namespace game {

ZV_DESCRIBE(zvFAPSDeskAvatarController, "zvIPACS") {
  ZV_FIELDS(gizmo, cameraPosition, sourceIdentity, zoneCamera);
  ZV_OPERATIONS(CheckLocked, RequestSpawn);
}

void zvFAPSDeskAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  if (gizmo) gizmo->StartGizmo();
  // Lets the first placing of a sitting ignore whatever time the stopwatch shows.
  firstSpawn = true;
}

void zvFAPSDeskAvatarController::Unsubscribe() {
  Base::Unsubscribe();
  if (gizmo) gizmo->StopGizmo();
  // Makes the next sitting take the camera again in its first input pass.
  isViewing = false;
}

void zvFAPSDeskAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // The camera is set here because it needs the player, and just once per sitting.
  if (!isViewing) {
    SetSceneCameraController(player, zoneCamera, nullptr);
    isViewing = true;
  }
  if (gizmo) gizmo->ProcessInput(player);
  if (player->Actions->GizmoPlace.WasPressed()) _input.spawnRequested = true;
  if (player->Actions->GizmoRemove.WasPressed()) _input.removeRequested = true;
  Base::ProcessInput(player);
  // Leaving the desk does not wait for the end of the frame.
  if (_input.exit) Release();
}

void zvFAPSDeskAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  const Ref<zvAvatarCameraManager> cameras = avatar ? avatar->cameraManager() : nullptr;
  const Ref<zvAvatarCameraController> active = cameras ? cameras->activeCameraController : nullptr;
  if (gizmo && active) gizmo->UpdateLocation(active->cameraComponent());
  Base::ProcessUpdate(avatar);
}

void zvFAPSDeskAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  CheckLocked();
  // Removal comes before placing, so when both are pressed in one frame the new item is not taken
  // straight off again.
  if (_input.removeRequested) {
    if (gizmo) {
      // The gizmo finds every placed item in its volume; the desk takes off only its own.
      for (const Ref<zvFAPSSpawnInfo>& item : gizmo->GetInteractingObjects(sourceIdentity)) {
        if (item->source == sourceIdentity) item->RemoveItem();
      }
    }
    _input.removeRequested = false;
  }
  if (_input.spawnRequested) {
    if (gizmo && !gizmo->locked()) RequestSpawn();
    // Cleared even when the gizmo is locked, so a refused press does not place an item later.
    _input.spawnRequested = false;
  }
  const Ref<zvAvatarCameraManager> cameras = avatar ? avatar->cameraManager() : nullptr;
  const Ref<zvAvatarCameraController> active = cameras ? cameras->activeCameraController : nullptr;
  // Repeated in each late pass, which holds the view at the desk.
  if (active && cameraPosition) active->Owner()->SetPose(cameraPosition->Position(), cameraPosition->Rotation());
  Base::ProcessLateUpdate(avatar);
}

void zvFAPSDeskAvatarController::CheckLocked() {
  if (!gizmo) return;
  if (SpawnTooSoon() || _currentFAPSAssetId.empty() || !gizmo->IsLocked()) {
    gizmo->LockGizmo();
  } else {
    gizmo->UnlockGizmo();
  }
}

// Checks the interval itself, as it can also be called from outside the late pass. After a
// placing, a request at 0.2 s is refused and one at 0.3 s goes through.
void zvFAPSDeskAvatarController::RequestSpawn() {
  if (SpawnTooSoon()) return;
  if (!_currentFAPSAssetId.empty() && gizmo) {
    const Ref<SceneObject> item =
        zvFAPSManager::InstantiateById(_currentFAPSAssetId, gizmo->GetSpawnLocation(), gizmo->GetSpawnRotation());
    // This mark is what the removal in ProcessLateUpdate compares.
    if (item) item->Add<zvFAPSSpawnInfo>()->source = sourceIdentity;
  }
  // The wait starts again even if no item was made.
  _spawnTime->Restart();
  firstSpawn = false;
}

void zvFAPSDeskAvatarController::SetTargetAsset(std::string_view assetId) {
  TakeTargetAsset(_currentFAPSAssetId, assetId, gizmo);
}

}  // namespace game
