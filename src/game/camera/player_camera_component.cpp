/*
 * Cameras that belong to a player, and the zooming kinds built on them. Activation sets the
 * control flag, which decides whether the camera answers with its player's identity and whether
 * its lens follows the Zoom action. The zooming kinds share one lens routine and differ in the
 * grip field, the range and the dead zone that they supply to it.
 */
#include "game/camera/player_camera_component.h"

#include "game/avatar/avatar.h"
#include "game/camera/camera_grip.h"
#include "game/players/player.h"

namespace game {
namespace {

constexpr float kZoomThreshold = 0.3f;

}  // namespace

ZV_DESCRIBE(zvPlayerCameraComponent, "zvCamera") {
  ZV_FIELDS(isControlled);
  ZV_OPERATIONS(OnActivateCamera, OnDeactivateCamera);
}

void zvPlayerCameraComponent::Init() {
  Base::Init();
  FindDefaultGrip();
}

// This activates the camera but leaves the control flag alone, so GetPlayerIdentity() still gives
// 0 until OnActivateCamera().
void zvPlayerCameraComponent::SetPlayer(Ref<zvPlayer> newPlayer) {
  player = newPlayer;
  ActivateCamera();
}

int zvPlayerCameraComponent::GetPlayerIdentity() { return player && isControlled ? player->identity : 0; }

Ref<SceneObject> zvPlayerCameraComponent::GetActivationTransform(bool forceView) {
  // The camera's own transform also serves while the player has no avatar.
  if (forceView || !isControlled || !player || !player->hasAvatar()) return GetCameraTransform();
  return player->avatar->targetTransform();
}

bool zvPlayerCameraComponent::GetPlayerActivated() {
  return player && player->Actions->Strafe.IsHeld() && player->Actions->Zoom.Value() > kZoomThreshold;
}

void zvPlayerCameraComponent::OnActivateCamera() {
  LogInfo("Activate player Camera component");
  ActivateCamera();
  isControlled = true;
}

void zvPlayerCameraComponent::OnDeactivateCamera() {
  LogInfo("De Activate player Camera component");
  DeactivateCamera();
  isControlled = false;
}

ZV_DESCRIBE(zvZoomCameraComponent, "zvCamera") { ZV_FIELDS(minFOV, maxFOV); }

Ref<zvCameraGrip> zvZoomCameraComponent::GetCurrentGrip() {
  // ZoomGrip() returns a reference, so the grip found here is stored in the derived class's own
  // field and the search is not repeated.
  if (!ZoomGrip()) ZoomGrip() = Get<zvCameraGrip>();
  return ZoomGrip();
}

void zvZoomCameraComponent::ActivateCamera() {
  // Each activation starts from the wide end of the lens.
  if (const auto grip = GetCurrentGrip()) grip->fov = maxFOV;
  Base::ActivateCamera();
}

void zvZoomCameraComponent::PhysicsStep() {
  if (!isControlled || !player || !ZoomGrip()) return;
  // The action runs from the dead zone to 1 while the lens goes from wide to narrow. With 30 and 7
  // degrees and a dead zone of 0.3, a Zoom of 0.65 is halfway and gives 18.5.
  ZoomGrip()->fov = Lerp(maxFOV, minFOV, InverseLerp(ZoomDeadZone(), 1, player->Actions->Zoom.Value()));
}

float zvZoomCameraComponent::ZoomDeadZone() const { return kZoomThreshold; }

ZV_DESCRIBE(zvMovieCameraComponent, "zvCamera") {
  ZV_FIELDS(movieGrip);
  ZV_OPERATIONS(ActivateMovieCamera, DeActivateMovieCamera);
}

zvMovieCameraComponent::zvMovieCameraComponent() {
  minFOV = 35;
  maxFOV = 60;
}

bool zvMovieCameraComponent::GetPlayerActivated() {
  if (!player) LogInfo("zvMovieCameraComponent::player not found");
  return player && player->Actions->Shoot.IsHeld();
}

ZV_DESCRIBE(zvScopeCameraComponent, "zvCamera") { ZV_FIELDS(scopeGrip); }

ZV_DESCRIBE(zvTelescopeCameraComponent, "zvCamera") { ZV_FIELDS(scopeGrip); }

}  // namespace game
