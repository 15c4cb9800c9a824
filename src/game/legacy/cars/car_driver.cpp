/*
 * Carries a seated player's actions into a car controller's inputs once a frame. Taking control
 * finds the car, each controlled frame rewrites pedals, gear and steering, and giving up control
 * resets them. That reset matters because Frame returns early without control, so the last
 * throttle would otherwise stay on the car.
 */
#include "game/legacy/cars/car_driver.h"

#include "engine/physics/rigid_body.h"
#include "game/legacy/cars/car_control.h"
#include "game/players/player.h"

namespace game::Trelvane {

ZV_DESCRIBE(zvOlderCarDriver, "Trelvane") { ZV_FIELDS(car); }

void zvOlderCarDriver::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                             const Ref<zvFrogPlacement>& hostPlacement) {
  if (!car) car = Owner()->GetInParents<CarControl>();
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, hostPlacement);
}

void zvOlderCarDriver::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                               const Ref<zvFrogPlacement>& hostPlacement) {
  zvPlacementBehaviour::DeactivatePlayerControl(hostFrog, hostPlacement);
  Release();
}

void zvOlderCarDriver::Release() {
  if (!car) return;
  car->motorInput = 0;
  car->brakeInput = 0;
  car->handbrakeInput = 0;
  car->steerInput = 0;
  car->gearInput = 1;
  car->CalculateSteerAngles();
}

void zvOlderCarDriver::Frame() {
  if (!isControlled || !car || !player || !player->Actions) return;
  const auto& actions = *player->Actions;
  const float accelerate = actions.Accelerate.Value();
  const float reverse = actions.Reverse.Value();
  const auto body = car->Owner()->Get<RigidBody>();
  const float forward = body ? Dot(body->Velocity(), car->Owner()->Forward()) : 0;

  // At 3 m/s forwards a full Reverse gives gear 1, no motor and brake 1; below 0.5 m/s it becomes
  // gear -1 with motor 1 and no brake. With both pedals held the other branch applies motor and
  // brake together.
  if (reverse > 0 && accelerate == 0 && forward < kBackFrom) {
    // Nearly stopped, or already backing: Reverse drives backwards.
    car->gearInput = -1;
    car->motorInput = reverse;
    car->brakeInput = 0;
  } else {
    car->gearInput = 1;
    car->motorInput = accelerate;
    car->brakeInput = reverse;
  }
  car->handbrakeInput = actions.Handbrake.IsHeld() ? 1 : 0;
  const float stick = actions.Move.Value().x;
  const float keys = actions.Steer.Value();
  // The larger deflection wins instead of the two adding up: stick -0.8 with keys 0.3 steers -0.8.
  car->steerInput = Clamp(std::abs(stick) > std::abs(keys) ? stick : keys, -1, 1);
  car->CalculateSteerAngles();
}

}  // namespace game::Trelvane
