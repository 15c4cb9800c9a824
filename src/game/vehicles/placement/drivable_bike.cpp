#include "game/vehicles/placement/drivable_bike.h"

#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/vehicles/systems/bike_controller.h"

namespace game {

ZV_DESCRIBE(zvDrivableBike, "zvVehicleV2") {
  ZV_FIELDS(target);
  ZV_OPERATIONS(ResetVehicle);
}

void zvDrivableBike::Enabled() {
  if (!target) target = Owner()->GetInChildren<zvBikeController>();
}

void zvDrivableBike::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                           const Ref<zvFrogPlacement>& hostPlacement) {
  Base::ActivatePlayerControl(hostFrog, hostPlacement);
  ResetVehicle();
}

void zvDrivableBike::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                             const Ref<zvFrogPlacement>& hostPlacement) {
  Base::DeactivatePlayerControl(hostFrog, hostPlacement);
  // Left as last written, the bike would ride off without its rider.
  ResetVehicle();
}

void zvDrivableBike::SetPlayerTarget(const Ref<zvPlayer>& controls) {
  player = controls;
  ResetVehicle();
}

void zvDrivableBike::ResetVehicle() {
  if (!target) return;
  target->steer = 0;
  target->accel = 0;
  target->shift = false;
}

void zvDrivableBike::PhysicsStep() {
  if (!isControlled || !target || !player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  // The bike takes its steer right-handed, as its own pull toward "Horizontal" does: the Steer action is handed on
  // unturned, so that the bike turns the way the stick is pushed.
  target->steer = actions.Steer.Value();
  target->accel = actions.Accelerate.Value() - 0.6f * actions.Reverse.Value();
  target->shift = false;
}

}  // namespace game
