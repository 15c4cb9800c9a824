/*
 * Runs the two flying machines from their shared base: each frame it waits out a crash and freezes
 * a machine left alone, and each physics step it sets the lowest level above the water that the
 * target may fly at. isParked gates both loops, while SetParked and SetFlight only swap what is
 * shown, which is why the drone changes the flag and the display together. SetDestroyed starts the
 * burn-out by stamping crashTime, and Frame finishes it.
 */
#include "game/vehicles/placement/drivable_flyer.h"

#include "engine/physics/rigid_body.h"
#include "game/camera/gimbal_controller.h"
#include "game/environment/water/water_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/vehicles/placement/freeze_when_alone.h"
#include "game/vehicles/systems/flying_vehicle.h"

namespace game {

ZV_DESCRIBE(zvDrivableFlyingMachine, "zvVehicleV2") {
  ZV_FIELDS(target, isGrounded, submergenceFactor, lastControlledTime, hasCrashed, finalExplosion, brokenGo, fixedGo,
            crashTime, isBroken, isComplete, isParked, parkedDisplay, flightDisplay);
  ZV_OPERATIONS(SetParked, SetFlight, SetDestroyed, DeactivateControls, ResetVehicle, OpenDoors,
                UpdatePhysicalControls);
}

ZV_DESCRIBE(zvDrivableCopter, "zvVehicleV2") {
  ZV_FIELDS(beacon);
  ZV_OPERATIONS(ActivateBeacon, MysteryToiletPassthrough);
}

ZV_DESCRIBE(zvDroneInput, "zvVehicleV2") { ZV_FIELDS(forward, reverse, steer, handbrake, exit); }

ZV_DESCRIBE(zvDrivableFantom, "zvVehicleV2") { ZV_FIELDS(gimble, hasGimble, canPark); }

// Both machines.

void zvDrivableFlyingMachine::Enabled() {
  if (!target) target = Owner()->GetInChildren<zvFlyingVehicle>();
}

void zvDrivableFlyingMachine::ShowDisplays(bool parked) {
  for (const Ref<SceneObject>& each : parkedDisplay) {
    if (each) each->SetActive(parked);
  }
  for (const Ref<SceneObject>& each : flightDisplay) {
    if (each) each->SetActive(!parked);
  }
}

void zvDrivableFlyingMachine::SetParked() { ShowDisplays(true); }
void zvDrivableFlyingMachine::SetFlight() { ShowDisplays(false); }

void zvDrivableFlyingMachine::SetDestroyed() {
  hasCrashed = true;
  if (target) target->Crash();
  isBroken = true;
  // Stamped anew by every call, so a repeated crash before the burn-out puts it off.
  crashTime = Clock::Now();
}

void zvDrivableFlyingMachine::Frame() {
  if (isParked || isComplete || !target) return;
  const float now = Clock::Now();
  // A crash at 100 s burns out in the first frame past 105 s; while the machine is parked, the
  // return above holds this back.
  if (isBroken && now - crashTime > kBurnOut) {
    if (finalExplosion) {
      const Ref<RigidBody> body = target->targetBody();
      const SceneObject& at = body ? *body->Owner() : *target->Owner();
      Instantiate(finalExplosion, at.Position(), at.Rotation());
    }
    if (fixedGo) fixedGo->SetActive(false);
    if (brokenGo) brokenGo->SetActive(true);
    // Makes Frame return early from the next frame on, so the explosion is made once and the wreck
    // is no longer frozen or thawed here.
    isComplete = true;
  }
  FreezeWhenAlone(*target, isControlled, lastControlledTime);
}

void zvDrivableFlyingMachine::PhysicsStep() {
  if (isParked) return;
  if (!isControlled) {
    if (target) target->SetMinimumLevel(zvWaterManager::GetWaterLevel() + kAboveWater);
  } else if (target && player) {
    ControlledStep();
  }
  Base::PhysicsStep();
}

// The copter.

void zvDrivableCopter::Created() {
  Base::Created();
  if (isParked) {
    SetParked();
  } else {
    SetFlight();
  }
}

void zvDrivableCopter::ActivateBeacon() {
  if (beacon && !IsBroken()) beacon->SetActive(true);
}

void zvDrivableCopter::MysteryToiletPassthrough() {
  // Swaps the displays only: isParked stays false, so Frame and PhysicsStep go on working.
  if (!IsBroken() && !isParked) SetParked();
}

// The drone.

zvDroneInput& zvDrivableFantom::input() {
  if (!_input) _input.emplace();
  return *_input;
}

void zvDrivableFantom::Created() {
  Base::Created();
  if (!gimble) gimble = Owner()->GetInChildren<zvGimbalController>();
  hasGimble = static_cast<bool>(gimble);
  if (canPark) {
    // canPark wins over the scene's isParked: such a drone starts parked whatever was saved.
    isParked = true;
    SetParked();
  } else if (!isParked) {
    SetFlight();
  }
}

void zvDrivableFantom::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                             const Ref<zvFrogPlacement>& hostPlacement) {
  Base::ActivatePlayerControl(hostFrog, hostPlacement);
  SetFlight();
  // Changing the displays alone would leave Frame and PhysicsStep returning early.
  isParked = false;
}

void zvDrivableFantom::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                               const Ref<zvFrogPlacement>& hostPlacement) {
  // The placement's release deactivates this again: ask it to let go only the first time.
  const bool wasControlled = isControlled;
  Base::DeactivatePlayerControl(hostFrog, hostPlacement);
  if (hostPlacement && wasControlled) hostPlacement->ReleaseHold();
  isControlled = false;
  if (canPark) {
    isParked = true;
    SetParked();
  }
}

void zvDrivableFantom::ControlledStep() {
  // A flown drone with a submergenceFactor of 2 may go down to 5 - 2 = 3 m above the water. After
  // a crash this step leaves the level as it was.
  if (!hasCrashed) target->SetMinimumLevel(zvWaterManager::GetWaterLevel() + kAboveWater - submergenceFactor);
  if (!hasGimble || !gimble || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  if (actions.Focus.WasPressed()) gimble->SetPitchTarget(0);
  // Zero is skipped, so idle buttons don't follow up the recentring by Focus with a pitch of their
  // own.
  if (const float pitch = actions.DronePitch.Value(); pitch != 0) gimble->SetPitch(-pitch);
}

}  // namespace game
