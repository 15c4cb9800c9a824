/*
 * Adds to the shared camera behaviour a view that leaves its own pose alone, moves its target
 * along and records both for the next controller, and an arena view that logs its switches.
 */
#include "game/camera/avatar/fixed_avatar_camera_controller.h"

#include "game/camera/avatar/avatar_target.h"

namespace game {

ZV_DESCRIBE(zvFixedAvatarCameraController, "zvCamera") { ZV_FIELDS(avatarTarget); }

void zvFixedAvatarCameraController::Init() {
  // `SetPlayer` calls this each time, so the guard keeps the set-up to once.
  if (inited) return;
  Base::Init();
  if (!avatarTarget) avatarTarget = GetInChildren<zvAvatarTarget>();
}

void zvFixedAvatarCameraController::ProcessInput(Ref<zvPlayer> player) {
  // The base reads the settings first; until then the sensitivity is 0 and would cancel the look.
  Base::ProcessInput(player);
  CollectLook(player);
  if (avatarTarget) avatarTarget->ProcessInput(player);
}

void zvFixedAvatarCameraController::ProcessPhysics() {
  RecordPose(avatarTarget ? avatarTarget->location() : Owner()->Position());
  Base::ProcessPhysics();
}

void zvFixedAvatarCameraController::ProcessLateUpdate() {
  if (avatarTarget) avatarTarget->ProcessLateUpdate();
  Base::ProcessLateUpdate();
}

ZV_DESCRIBE(zvTelescopeAvatarCameraController, "zvCamera") {}

ZV_DESCRIBE(zvArenaCameraController, "zvCamera") {}

void zvArenaCameraController::Activate(Ref<zvAvatarController> avatarController) {
  Base::Activate(avatarController);
  LogError("ACTIVATE ARENA CAMERA ");
}

void zvArenaCameraController::Deactivate() {
  LogError("DEACTIVATE ARENA CAMERA ");
  Base::Deactivate();
}

void zvArenaCameraController::ProcessLateUpdate() { LogDebug("LATE UPDATE Process update ARENA CAMERA"); }

}  // namespace game
