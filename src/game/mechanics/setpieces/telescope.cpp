/*
 * Turns the controlling player's stick into turret swing and barrel tilt. The angles recorded at
 * the start are the zero point; each controlled frame adds to two clamped displacements and writes
 * start plus displacement to the local rotations. Giving up control stops the input but leaves the
 * telescope pointing where it was.
 */
#include "game/mechanics/setpieces/telescope.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvTelescopeController, "zvMechanics") {
  ZV_FIELDS(hostPlacement, playerNum, flipSteering, turret, elevation, teleScope, rotationRange, minElevation,
            maxElevation, minFov, maxFov, startZoom);
  ZV_OPERATIONS(DeactivateControls, ReleasePeople, SetUpTelescope);
}

void zvTelescopeController::Started() {
  checkPassengers = GetAllInChildren<zvFrogPlacement>(Inactive::Include).Count() > 1;
  SetUpTelescope();
}

void zvTelescopeController::SetUpTelescope() {
  if (teleScope) startZoom = teleScope->fieldOfView;
  if (turret) startTurretRotation = ToEuler(turret->LocalRotation()).y;
  if (elevation) startElevation = ToEuler(elevation->LocalRotation()).x;
}

void zvTelescopeController::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& host) {
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, host);
  if (hostFrog) playerNum = hostFrog->playerNum();
}

void zvTelescopeController::DeactivatePlayerControl(const Ref<zvFrogPlayer>& /*hostFrog*/,
                                                    const Ref<zvFrogPlacement>& host) {
  isControlled = false;
  if (host) host->ReleaseHold();
}

bool zvTelescopeController::ReleasePeople() {
  bool anyone = false;
  for (const auto& seat : GetAllInChildren<zvFrogPlacement>(Inactive::Include)) {
    // Read before ReleaseHold, since the answer is about who sat there before the release.
    anyone |= seat->occupied;
    seat->ReleaseHold();
  }
  isControlled = false;
  return anyone;
}

void zvTelescopeController::Frame() {
  if (!isControlled || !player || !player->Actions) return;
  SendInput(player->Actions->Move.Value(), Clock::Delta());
}

void zvTelescopeController::SendInput(const Vec2& move, float dt) {
  const float turn = flipSteering ? -move.x : move.x;
  // Full stick for 0.02 s adds 0.2 degrees, so the default 30 takes three seconds. Clamping the
  // stored sum lets the turret turn back at once from a limit.
  displaceRotation = std::clamp(displaceRotation + turn * dt * kDegreesPerSecond, -rotationRange, rotationRange);
  if (turret) {
    const Vec3 angles = ToEuler(turret->LocalRotation());
    turret->SetLocalRotation(FromEuler({angles.x, startTurretRotation + displaceRotation, angles.z}));
  }
  // minElevation must not exceed maxElevation, as std::clamp needs ordered bounds; a range without
  // 0 would move the barrel on the first controlled frame.
  displaceElevation = std::clamp(displaceElevation + move.y * dt * kDegreesPerSecond, minElevation, maxElevation);
  if (elevation) {
    const Vec3 angles = ToEuler(elevation->LocalRotation());
    elevation->SetLocalRotation(FromEuler({startElevation + displaceElevation, angles.y, angles.z}));
  }
}

}  // namespace game
