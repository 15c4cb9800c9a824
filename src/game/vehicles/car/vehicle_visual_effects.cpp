/*
 * Reads the light buttons and the vehicle's inputs and turns them into lamp states and a steering
 * wheel angle. Control starts with ActivateControls, which finds the vehicle and checks the lamps;
 * ProcessInput then steps the switches and calls UpdateVisuals. Each lamp state is compared with
 * the one last shown, so renderers are touched when a state changes, while the steering wheel is
 * set on every call.
 */
#include "game/vehicles/car/vehicle_visual_effects.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/players/player.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/twowheeler/bmx_system.h"

namespace game {
namespace {

// Brake input has to exceed this to light the brake lamps; exactly 0.1 does not.
constexpr float kPressed = 0.1f;

void Show(const Ref<Renderer>& renderer, bool on) {
  if (renderer) renderer->SetEnabled(on);
}

}  // namespace

ZV_DESCRIBE(zvVehicleVisualEffects, "zvVehicle") {
  ZV_FIELDS(steeringWheel, degreesOfRotation, brakesRenderer, headLightsRenderer, reverseLightsRenderer,
            parkingLightsRenderer, fogLightsRenderer, indicatorLeft, indicatorRight, headLamps, lightsEnabled);
}

void zvVehicleVisualEffects::Initialize() {
  Base::Initialize();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
}

void zvVehicleVisualEffects::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  m_vehicle = Get<VehicleController>();
  // A two-wheeler's physics is the car's wheel model too: its brakes light the lamps, and it has no steering wheel.
  m_bmx = m_vehicle.As<zvBMXSystem>();
  isBMX = static_cast<bool>(m_bmx);
  // UpdateVisuals dereferences every lamp without a check, so one null entry switches off the
  // handling of the whole list. The lamp renderers still work.
  if (headLamps.IsEmpty()) lightsEnabled = false;
  for (const auto& lamp : headLamps) {
    if (!lamp) lightsEnabled = false;
  }
}

void zvVehicleVisualEffects::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  ResetVisuals();
}

void zvVehicleVisualEffects::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr int kHeadLampStates = 4;
  constexpr int kHazardStates = 3;
  if (!isControlled || !player) return;
  if (player->Actions->HeadLights.WasPressed()) _input.headLamps = (_input.headLamps + 1) % kHeadLampStates;
  if (player->Actions->HazardLights.WasPressed()) _input.hazard = (_input.hazard + 1) % kHazardStates;
  if (m_vehicle || isBMX) UpdateVisuals();
}

void zvVehicleVisualEffects::ResetVisuals() {
  // The remembered states are left alone, so the update sees a difference and turns off what was
  // lit. Brake and reverse lamps follow the vehicle's inputs instead.
  _input.Reset();
  UpdateVisuals();
}

void zvVehicleVisualEffects::UpdateVisuals() {
  constexpr float kDippedDegrees = 11;
  if (steeringWheel && !isBMX && m_vehicle) {
    const float most = m_vehicle->maxSteerAngle;
    Vec3 euler = steeringWheel->LocalEuler();
    // Half the range lies on each side: with 420 degrees and a steer angle of 20 out of 40, z
    // becomes -105. A limit of zero would divide by zero, so the wheel is centred.
    euler.z = most > 0 ? degreesOfRotation * -0.5f * m_vehicle->m_steerAngle / most : 0;
    steeringWheel->SetLocalEuler(euler);
  }

  const bool braking = m_vehicle && m_vehicle->brakeInput > kPressed;
  if (braking != m_prevBrakes) {
    Show(brakesRenderer, braking);
    m_prevBrakes = braking;
  }
  // Compares the switch position, not just on or off, so going from 1 to 2 re-aims lamps that are
  // already lit.
  if (_input.headLamps != m_prevHeadLights) {
    const bool on = _input.headLamps == 1 || _input.headLamps == 2;
    Show(headLightsRenderer, on);
    Show(parkingLightsRenderer, on);
    if (lightsEnabled) {
      for (const auto& lamp : headLamps) {
        lamp->SetEnabled(on);
        if (!on) continue;
        Vec3 euler = lamp->Owner()->LocalEuler();
        euler.x = _input.headLamps == 1 ? kDippedDegrees : 0;
        lamp->Owner()->SetLocalEuler(euler);
      }
    }
    m_prevHeadLights = _input.headLamps;
  }
  if (_input.hazard != m_prevHazard) {
    Show(fogLightsRenderer, _input.hazard == 1 || _input.headLamps == 2);
    Show(indicatorLeft, _input.hazard == 2);
    Show(indicatorRight, _input.hazard == 2);
    m_prevHazard = _input.hazard;
  }
  if (m_vehicle) _input.reverse = m_vehicle->throttleInput < 0;
  if (_input.reverse != m_prevReverse) {
    Show(reverseLightsRenderer, _input.reverse);
    m_prevReverse = _input.reverse;
  }
}

}  // namespace game
