/*
 * Poses the steering column, linkage bones and calipers from the vehicle's current steer angle.
 * ActivateControls looks up the vehicle, and until then UpdateVisuals does nothing. ProcessInput,
 * hooked to the avatar controller's input event, takes control if nobody has it yet and then
 * refreshes the parts.
 */
#include "game/vehicles/car/steering_mechanism.h"

#include "game/avatar/controllers/avatar_controller.h"
#include "game/players/player.h"
#include "game/vehicles/car/vehicle_controller.h"

namespace game {
namespace {

void TurnLocalY(const Ref<SceneObject>& part, float degrees) {
  if (!part) return;
  Vec3 euler = part->LocalEuler();
  euler.y = degrees;
  part->SetLocalEuler(euler);
}

}  // namespace

ZV_DESCRIBE(zvVehicleSteeringMechanism, "zvVehicle") {
  ZV_FIELDS(axis, degreesOfRotation, l_bone, r_bone, degreesOfLBoneRotation, degreesOfRBoneRotation, LCaliper,
            RCaliper);
}

void zvVehicleSteeringMechanism::Initialize() {
  Base::Initialize();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
}

void zvVehicleSteeringMechanism::ActivateControls(const Ref<zvAvatar>& avatar) {
  // Set before the base call, so the vehicle is already known to whatever that call triggers.
  m_vehicle = Get<VehicleController>();
  Base::ActivateControls(avatar);
}

void zvVehicleSteeringMechanism::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  // One last refresh, since the parts otherwise move only while input is processed.
  UpdateVisuals();
}

void zvVehicleSteeringMechanism::ProcessInput(const Ref<zvPlayer>& player) {
  if (!isControlled && player) ActivateControls(player->avatar);
  if (m_vehicle) UpdateVisuals();
}

void zvVehicleSteeringMechanism::UpdateVisuals() {
  if (!m_vehicle) return;
  const float most = m_vehicle->maxSteerAngle;
  const float share = most > 0 ? m_vehicle->m_steerAngle / most : 0;
  // The rotation is given from lock to lock, so each side gets half: 80 degrees at half steer turn
  // the column by -20. With no maximum angle the share is 0 and the parts stand straight.
  TurnLocalY(axis, degreesOfRotation * -0.5f * share);
  TurnLocalY(l_bone, degreesOfLBoneRotation * -0.5f * share);
  TurnLocalY(r_bone, degreesOfRBoneRotation * -0.5f * share);
  // Calipers follow the wheels one to one, unlike the scaled parts above.
  const float caliper = most > 0 ? m_vehicle->m_steerAngle : 0;
  TurnLocalY(LCaliper, caliper);
  TurnLocalY(RCaliper, caliper);
}

}  // namespace game
