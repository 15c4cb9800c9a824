/*
 * Turns a driver's controls into a car's throttle, brake, steering and hand brake. `ProcessInput`
 * stores the raw controls in `_carInput`; `ProcessUpdate` then writes them into the vehicle, runs
 * the seated step and moves the focus target. Taking the rig starts the engine, and `Unsubscribe`
 * clears the inputs and stops it. The passenger's seat adds nothing to its base.
 */
#include "game/vehicles/seats/car_seat_avatar_controllers.h"

#include "game/avatar/entities/look_at_focus.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/players/player.h"
#include "game/vehicles/car/steering_mechanism.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/car/vehicle_visual_effects.h"
#include "game/vehicles/seats/focus_ahead.h"
#include "game/vehicles/seats/horn_avatar_controllable.h"
#include "game/vehicles/seats/torque_avatar_controllable.h"
#include "game/vehicles/systems/ignition_tool.h"

namespace game {
namespace {

/// Seconds that the engine runs on after the driver has gone.
constexpr float kEngineRunOn = 3;

}  // namespace

ZV_DESCRIBE(zvCarPassengerAvatarController, "zvCharacter") {}

ZV_DESCRIBE(zvCarDriverAvatarController, "zvCharacter") {
  ZV_FIELDS(vehicle, flipSteering, horn, torque, visuals, steeringMechanism, ignitionTool, viewCamera,
            avatarFocusTarget);
}

void zvCarDriverAvatarController::Init() {
  if (inited) return;
  Base::Init();
}

// Parts that were assigned beforehand are kept; just the empty ones are looked up below the seat.
// Any of them may still be empty afterwards, so their users check first.
void zvCarDriverAvatarController::CollectControllables() {
  Base::CollectControllables();
  if (!horn) horn = GetInChildren<zvHornAvatarControllable>();
  if (!torque) torque = GetInChildren<zvTorqueAvatarControllable>();
  if (!visuals) visuals = GetInChildren<zvVehicleVisualEffects>();
  if (!steeringMechanism) steeringMechanism = GetInChildren<zvVehicleSteeringMechanism>();
  if (!ignitionTool) ignitionTool = GetInChildren<zvIgnitionTool>();
}

void zvCarDriverAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  if (ignitionTool) ignitionTool->StartEngine();
  hasViewCamera = static_cast<bool>(viewCamera);
}

void zvCarDriverAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // Switches to the car's camera once a stay; `Unsubscribe` clears `cameraInUse` so that the next
  // driver gets it too.
  if (!cameraInUse && hasViewCamera) {
    SetSceneCameraController(player, viewCamera, nullptr);
    cameraInUse = true;
  }
  const zvPlayerActions& actions = *player->Actions;
  _carInput.steer = actions.Steer.Value();
  _carInput.forward = actions.Accelerate.Value();
  // Stored as 0 down to -1, and `UpdateCarInput` negates it again to get the pedal's travel.
  _carInput.reverse = -actions.Reverse.Value();
  _carInput.handbrake = actions.Handbrake.IsHeld();
  const Vec2 look = actions.Look.Value();
  _carInput.lookX = look.x;
  _carInput.lookY = look.y;
  Base::ProcessInput(player);
}

void zvCarDriverAvatarController::UpdateCarInput() {
  constexpr float kMoving = 0.1f;   // Metres a second either way that count as rolling.
  constexpr float kPressed = 0.1f;  // Of a pedal's travel.
  constexpr float kSteerRate = 10;  // Share of the gap a second.

  // A seat whose car was never set, or has gone, only carries its avatar.
  if (!vehicle) return;
  const float s = Clamp(flipSteering ? -_carInput.steer : _carInput.steer, -1.0f, 1.0f);
  const float a = Clamp01(_carInput.forward);
  const float b = Clamp01(-_carInput.reverse);
  float throttle = 0;
  float brake = 0;
  // Rolling forward, each pedal keeps its plain meaning: at 5 m/s with Reverse at 0.6, the brake
  // is 0.6 and the throttle stays as Accelerate has it.
  if (vehicle->m_speed > kMoving) {
    throttle = a;
    brake = b;
  } else if (b > kPressed) {
    // At rest or rolling back, Reverse drives backwards: 0.6 gives a throttle of -0.6. It is
    // tested first, so it wins when both pedals are down.
    throttle = -b;
  } else if (a > kPressed) {
    if (vehicle->m_speed < -kMoving) {
      // Accelerate has to stop a backward roll before it drives: at -2 m/s it brakes, and from
      // -0.1 m/s upwards it becomes throttle.
      brake = a;
    } else {
      throttle = a;
    }
  }
  // Closes part of the gap each frame: at 0.02 s the share is 0.2, so full lock from 0 goes to
  // 0.2, then 0.36. The clamp prevents overshoot when a frame lasts longer than 0.1 s.
  vehicle->steerInput += (s - vehicle->steerInput) * Clamp01(kSteerRate * Clock::Delta());
  vehicle->throttleInput = throttle;
  vehicle->brakeInput = brake;
  vehicle->handbrakeInput = _carInput.handbrake ? 1.0f : 0.0f;
}

void zvCarDriverAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  // The car gets its inputs before the base step runs, and the focus target follows last.
  UpdateCarInput();
  Base::ProcessUpdate(avatar);
  UpdateFocusTarget();
}

void zvCarDriverAvatarController::UpdateFocusTarget() {
  constexpr float kLookPitch = 45;  // Degrees for a full look.
  if (!avatarFocusTarget || !vehicle) return;
  PlaceFocusAhead(avatarFocusTarget, vehicle->cachedTransform(), _carInput.lookY * kLookPitch, _carInput.steer,
                  _carInput.lookX);
}

void zvCarDriverAvatarController::UpdateLookAtPositioningTarget() {
  if (avatarFocusTarget && lookAtFocus()) lookAtFocus()->movementFocus = avatarFocusTarget->Position();
  Base::UpdateLookAtPositioningTarget();
}

void zvCarDriverAvatarController::Unsubscribe() {
  cameraInUse = false;
  _carInput.Reset();
  if (vehicle) {
    // Written straight to the car, because `UpdateCarInput` would only ease the steering back.
    vehicle->steerInput = vehicle->throttleInput = vehicle->brakeInput = 0;
    // A car that is left stands on its hand brake.
    vehicle->handbrakeInput = 1;
  }
  if (visuals) visuals->ResetVisuals();
  if (ignitionTool) ignitionTool->StopEngine(kEngineRunOn);
  if (steeringMechanism) steeringMechanism->ResetVisuals();
  Base::Unsubscribe();
}

}  // namespace game
