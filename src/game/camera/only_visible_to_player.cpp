/*
 * Just before each camera draws, the object is scaled to one or to zero, depending on whether that
 * camera's player is on the list. The state is shared by all cameras, so each drawing settles it
 * afresh.
 */
#include "game/camera/only_visible_to_player.h"

#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvOnlyVisibleToPlayer, "") {
  ZV_FIELDS(playerNumList, isVisible, targetTransform, pointAtCam, pointAtTransform);
  ZV_OPERATIONS(AddPlayerVisibility, RemovePlayerVisibility, VisibleToCam, NotVisibleToCam);
}

void zvOnlyVisibleToPlayer::Started() {
  if (!targetTransform) targetTransform = Owner();
  // Filled second, because it falls back on the target that the line above may just have set.
  if (!pointAtTransform) pointAtTransform = targetTransform;
  lastRenderTime = Clock::Now();
}

void zvOnlyVisibleToPlayer::AddPlayerVisibility(int playerNum) {
  if (!playerNumList.Contains(playerNum)) playerNumList.Add(playerNum);
}

void zvOnlyVisibleToPlayer::RemovePlayerVisibility(int playerNum) { playerNumList.Remove(playerNum); }

void zvOnlyVisibleToPlayer::VisibleToCam() {
  // The flag spares setting the scale again. Showing sets the scale to one, whatever it was before
  // the hiding.
  if (isVisible) return;
  if (targetTransform) targetTransform->SetLocalScale(kOne);
  isVisible = true;
}

void zvOnlyVisibleToPlayer::NotVisibleToCam() {
  if (!isVisible) return;
  if (targetTransform) targetTransform->SetLocalScale(kZero);
  isVisible = false;
}

void zvOnlyVisibleToPlayer::AboutToBeDrawn(const Ref<Camera>& camera) {
  const auto player = zvCameraManager::GetPlayerFromCamera(camera);
  // A camera that belongs to no player counts as unlisted.
  if (!player || !playerNumList.Contains(player->identity)) {
    NotVisibleToCam();
    return;
  }
  VisibleToCam();
  if (pointAtCam && pointAtTransform) pointAtTransform->LookAt(camera->Owner()->Position(), camera->Owner()->Up());
}

}  // namespace game
