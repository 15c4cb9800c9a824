/*
 * Turns the holder's controls into a pose for the gizmo at the end of a thrown arc. `ProcessInput`
 * fills `input`, `ProcessLateUpdate` spins the gizmo's inner frame from it, and
 * `ProcessPostIKUpdate` moves the gizmo's owner and passes on a press to place. The spin and the
 * tilt to the ground act on different objects, so neither overwrites the other.
 */
#include "game/props/faps/faps_portable_placement.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/props/faps/faps_gizmo.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/weapons/ballistics/trajectory_paths.h"

namespace game {

ZV_DESCRIBE(zvProjectInput, "zvProps") { ZV_FIELDS(aim, spawn, spin, pitchVector, perp); }
ZV_DESCRIBE(zvFAPSPortablePlacementPropController, "zvProps") {
  ZV_FIELDS(FAPSController, projectionPath, gizmo, launchPoint, placement, elevation, turnIntensity, origionalRotation);
}

void zvFAPSPortablePlacementPropController::Init() {
  Base::Init();
  if (FAPSController) FAPSController->Init();
  if (!gizmo) return;
  // Freed from its parent because later passes set its pose in the world, and a moving parent
  // would drag it along between them.
  gizmo->Owner()->SetParent(nullptr, Keep::WorldPose);
  if (placement) {
    placement->SetParent(nullptr, Keep::WorldPose);
    placement->SetRotation(kIdentity);
  }
  gizmo->SetGizmoVisibility(false);
}

void zvFAPSPortablePlacementPropController::ProcessInput(const Ref<zvPlayer>& player) {
  const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  const Ref<SceneObject> view = camera ? camera->GetCameraTransform() : nullptr;
  if (!view || !player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  input.aim = actions.Strafe.IsHeld();
  if (input.aim) {
    // Turned about the view's right axis: a level view with an elevation of 20 gives a direction
    // that rises by sin 20, about 0.34.
    input.pitchVector = AngleAxis(-elevation, view->Right()) * view->Forward();
  } else if (player->avatar) {
    input.pitchVector = player->avatar->look();
  }
  input.spin = actions.GizmoSpin.Value();
  input.spawn = actions.GizmoPlace.WasPressed();
  if (gizmo) gizmo->SetGizmoVisibility(true);
}

void zvFAPSPortablePlacementPropController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessUpdate(avatar);
  if (FAPSController) FAPSController->UpdatePortableUnit();
}

void zvFAPSPortablePlacementPropController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessLateUpdate(avatar);
  if (!gizmo) return;
  const Ref<SceneObject> frame = gizmo->frame();
  // Scaled to frames of 1/60 s: full spin at 0.1 turns 0.1 degrees in such a frame and 0.2 in one
  // twice as long.
  frame->RotateAround(frame->Position(), frame->Up(), Clock::Delta() * 60 * input.spin * turnIntensity);
}

void zvFAPSPortablePlacementPropController::ProcessPostIKUpdate(const Ref<zvAvatar>& /*avatar*/) {
  if (holstered() || !gizmo || !launchPoint) return;
  // These values stand when there is no projection path: the gizmo then sits at the launch point
  // and keeps its own up.
  Vec3 position = launchPoint->Position();
  Vec3 normal = gizmo->Owner()->Up();
  if (projectionPath) projectionPath->DrawPath(input.pitchVector, launchPoint, position, normal);
  // The cross product gives a forward that lies in the ground's plane, so the gizmo tilts with a
  // slope but keeps its heading.
  const Quat target = LookRotation(Cross(gizmo->Owner()->Right(), normal), normal);
  currentRotation = Lerp(gizmo->Owner()->Rotation(), target, Clock::Delta() * kFollow);
  gizmo->Owner()->SetPose(position, currentRotation);
  // A press places once: a frog that goes limp as it jumps gets no input step before the next pass.
  if (input.spawn && FAPSController) FAPSController->AttemptSpawn();
  input.spawn = false;
}

}  // namespace game
