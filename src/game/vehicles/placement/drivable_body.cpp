/*
 * Passes a player's Move stick and Jump to a ground vehicle while the body is controlled.
 * Activation arrives as a table of named values, from which the player is taken; each physics step
 * then reads that player's actions until control is given up.
 */
#include "game/vehicles/placement/drivable_body.h"

#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/vehicles/placement/freeze_when_alone.h"
#include "game/vehicles/systems/ground_vehicle.h"

namespace game {

ZV_DESCRIBE(zvDrivableBody, "zvVehicleV2") {
  ZV_FIELDS(target, isGrounded, submergenceFactor, lastControlledTime);
  ZV_OPERATIONS(ResetVehicle, DeactivateControls, OpenDoors, ShutDoors, UpdatePhysicalControls);
}

void zvDrivableBody::Enabled() {
  if (!target) target = Owner()->GetInChildren<zvGroundVehicle>();
}

void zvDrivableBody::ActivatePlayerControl(const Value& table) {
  isControlled = true;
  if (target) target->SetControlled();
  // A table without a frog leaves the previous player in place.
  if (const auto frog = table["frog"].AsRef<zvFrogPlayer>()) player = frog->GetPlayer();
}

void zvDrivableBody::DeactivatePlayerControl(const Value& table) {
  // The placement's release deactivates this again: ask it to let go only the first time.
  const bool wasControlled = isControlled;
  // Cleared before ReleaseHold, which leads back into this method: the second pass finds
  // wasControlled false and doesn't release again.
  isControlled = false;
  if (target) target->SetDeactivated();
  if (const auto placement = table["placement"].AsRef<zvFrogPlacement>(); placement && wasControlled) {
    placement->ReleaseHold();
  }
  if (target) target->steerInput = 0;
}

void zvDrivableBody::ResetVehicle() {
  if (target) target->steerInput = 0;
}

void zvDrivableBody::DeactivateControls() {
  if (target) {
    target->steerInput = 0;
    target->throttleInput = 0;
  }
  isControlled = false;
}

void zvDrivableBody::PhysicsStep() {
  if (!isControlled || !target || !player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  const Vec2 stick = actions.Move.Value();
  // Steering is mirrored: a stick pushed fully right, x = 1, gives steerInput = -1.
  target->steerInput = -stick.x;
  target->throttleInput = stick.y;
  if (actions.Jump.WasPressed()) target->TryImpulse();
  target->impulseHeld = actions.Jump.IsHeld();
}

void zvDrivableBody::Frame() {
  // Runs with or without a driver, since isControlled is passed on as an argument and isn't a
  // condition here.
  if (target) FreezeWhenAlone(*target, isControlled, lastControlledTime);
}

}  // namespace game
