/*
 * Steers a marker across the level plane and rests it on the ground or water below. `ProcessInput`
 * stores the controls, `UpdateLocation` moves `targetLoc` relative to the camera, and
 * `DropGizmoLocation` casts down from above that spot to find the marker's pose. `startLoc`, taken
 * in `Started`, fixes the height at which the ray begins.
 */
#include "game/props/faps/spawn_gizmo.h"

#include "engine/physics/queries.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/environment/water/water_manager.h"
#include "game/environment/zones/zone.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"

namespace game {

ZV_DESCRIBE(zvSpawnGizmo, "zvFAPS") {
  ZV_FIELDS(moveSpeed, keyboardSpeed, controllerSpeed, turnIntensity, placementMask, checkY, checkWater, checkDistance,
            maxViewHeight, placementZone);
  ZV_OPERATIONS(ResetPosition, ResetGizmo, DropGizmoLocation);
}

namespace {

/// Level and of unit length; zero when it is nearly straight up or down.
Vec3 Flat(Vec3 direction) {
  // Dropping the height and then restoring the length keeps the speed the same however far the
  // camera looks down: (0.6, -0.8, 0) becomes (1, 0, 0).
  direction.y = 0;
  const float length = Length(direction);
  return length < 0.00001f ? Vec3(0) : direction / length;
}

}  // namespace

void zvSpawnGizmo::Started() {
  startLoc = Owner()->Position();
  targetLoc = startLoc;
  castLocation = startLoc + kUp * 50.0f;
  gizmoFwd = Owner()->Forward();
  origionalRotation = Owner()->Rotation();
  currentRotation = origionalRotation;
  Base::Started();
}

void zvSpawnGizmo::ResetPosition() { Owner()->SetPosition(startLoc); }

void zvSpawnGizmo::ResetGizmo() { Owner()->SetLocalRotation(kIdentity); }

void zvSpawnGizmo::StartGizmo() {
  ResetPosition();
  Base::StartGizmo();
}

void zvSpawnGizmo::StopGizmo() {
  ResetPosition();
  Base::StopGizmo();
}

void zvSpawnGizmo::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  zvGizmoInput& in = input();
  const bool keyboard = player->IsKeyboard();
  moveSpeed = keyboard ? keyboardSpeed : controllerSpeed;
  // The lock stops movement only; spin and both resets still work while it is held.
  if (keyboard && actions.GizmoLock.IsHeld()) {
    in.moveX = 0;
    in.moveY = 0;
  } else {
    in.moveX = actions.GizmoMove.X();
    in.moveY = actions.GizmoMove.Y();
  }
  in.spin = actions.GizmoSpin.Value();
  if (actions.GizmoResetView.WasPressed()) ResetPosition();
  if (actions.GizmoReset.WasPressed()) ResetGizmo();
}

void zvSpawnGizmo::UpdateLocation(const Ref<zvCameraComponent>& camera) {
  const Ref<SceneObject> view = camera ? camera->GetCameraTransform() : nullptr;
  if (!view) return;
  const Vec3 forward = Flat(view->Forward());
  const Vec3 right = Flat(view->Right());
  const zvGizmoInput& in = input();
  const float k = Clock::Delta() * 60;
  const Vec3 candidate = targetLoc + (right * in.moveX * moveSpeed + forward * in.moveY * moveSpeed) * k;
  // A step that would end outside the zone is refused whole, and without a zone the marker takes
  // no steps.
  if (placementZone && placementZone->IsValid(candidate)) targetLoc = candidate;
  DropGizmoLocation();
  const Ref<SceneObject> p = frame();
  p->RotateAround(p->Position(), p->Up(), k * in.spin * turnIntensity);
}

void zvSpawnGizmo::DropGizmoLocation() {
  zvGizmoInput& in = input();
  in.inWater = false;
  in.onFloor = true;
  // The height comes from the start, not from the target: a start at 5 with the defaults casts
  // from 105 down to -895.
  castLocation = {targetLoc.x, startLoc.y + maxViewHeight, targetLoc.z};
  Vec3 spot = targetLoc;
  // If the ray meets nothing, the marker stays at `targetLoc` and keeps its own up.
  Vec3 normal = Owner()->Up();
  if (const std::optional<RayHit> hit = CastRay(castLocation, -kUp, checkDistance, gizmoLayers)) {
    normal = hit->normal;
    spot = hit->point + normal * floorOffset;
    // The marker still rests on a hit that has a body, but the spot does not count as floor.
    if (hit->body) in.onFloor = false;
  }
  // Water wins over ground that lies beneath its surface, and the marker then stands upright on
  // it.
  if (checkWater && spot.y < zvWaterManager::GetWaterLevelAtPosition(spot)) {
    normal = kUp;
    in.inWater = true;
    spot.y = zvWaterManager::GetWaterLevelAtPosition(spot);
  }
  const Quat target = LookRotation(Cross(Owner()->Right(), normal), normal);
  // The cap keeps a long frame from turning past the target: 1/60 s covers about 17% of the way,
  // and 0.1 s or more covers all of it. Blending shortens a quaternion, hence the normalizing.
  currentRotation = Normalized(Lerp(Owner()->Rotation(), target, std::min(Clock::Delta() * 10, 1.0f)));
  Owner()->SetPose(spot, currentRotation);
}

// Without a grip the screen test is skipped, but a missing zone makes every location invalid.
bool zvSpawnGizmo::IsValidLoc(const Ref<zvCameraGrip>& grip, const Vec3& location) {
  if (grip && !grip->OnScreen(location)) return false;
  if (!placementZone) {
    LogInfo("NO PLACEMNET ZONE ASSIGNED FAPS");
    return false;
  }
  return placementZone->IsValid(location);
}

}  // namespace game
