/*
 * Stands the camera before one plinth at a time, at the viewpoint that the plinth's own data
 * gives.
 */
#include "game/camera/avatar/select_avatar_camera_controller.h"

#include "game/avatar/selection/viewable_avatar_plinth.h"
#include "game/camera/camera_grip.h"

namespace game {

ZV_DESCRIBE(zvSelectAvatarCameraController, "zvCamera") {}

void zvSelectAvatarCameraController::SetPlayer(Ref<zvPlayer> player) {
  constexpr float kEasyCamIntensity = 0.15f;
  Owner()->SetLocalRotation(kIdentity);
  ReadSettings();
  // Set after ReadSettings, so that the fixed intensity is the one that stands.
  settings.easyCamIntensity = kEasyCamIntensity;
  Base::SetPlayer(player);
  currentPlayer = player;
}

void zvSelectAvatarCameraController::Deactivate() {
  currentPlayer = nullptr;
  Base::Deactivate();
}

void zvSelectAvatarCameraController::SetPlinth(const Ref<zvViewableAvatarPlinth>& plinth) {
  constexpr float kLeastJump = 1;

  const zvPlinthCameraData& view = plinth->cameraData;
  grip()->fov = view.targetFOV;
  plinth->SetIsViewed(true);
  const Vec3 position = view.cameraTarget->Position() - view.viewDist * view.cameraTarget->Forward();
  // Measured before the pose changes; a move of a metre or less keeps the display time running.
  if (Distance(Owner()->Position(), position) > kLeastJump) grip()->ResetDisplayTime();
  Owner()->SetPose(position, view.cameraTarget->Rotation());
}

}  // namespace game
