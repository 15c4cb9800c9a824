/*
 * Keeps the driver's light switches apart from what is shown: choices gather in one input struct,
 * and the remembered states tell UpdateVisuals what has changed since it last ran. The vehicle is
 * looked up when controls are activated, and is null before that.
 */
#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

using engine::Light;
class VehicleController;
class zvBMXSystem;

/// The driver's light switches.
struct zvCarLightInput {
  bool brakes = false;
  int headLamps = 0;  ///< 0 off, 1 on and dipped, 2 on and level, 3 off.
  bool parking = false;
  bool fog = false;
  bool reverse = false;
  int hazard = 0;  ///< 0 off, 1 fog lamps, 2 indicators.

  void Reset() { *this = {}; }
};

/// Turns a vehicle's steering wheel and switches its lamps from the driver's inputs and light buttons.
class zvVehicleVisualEffects : public zvAvatarControllable {
  ZV_TYPE(zvVehicleVisualEffects, zvAvatarControllable);

 public:
  Ref<SceneObject> steeringWheel;
  // The whole range from lock to lock, so 420 gives 210 degrees to either side.
  float degreesOfRotation = 420;
  Ref<Renderer> brakesRenderer;
  Ref<Renderer> headLightsRenderer;
  Ref<Renderer> reverseLightsRenderer;
  Ref<Renderer> parkingLightsRenderer;
  Ref<Renderer> fogLightsRenderer;
  Ref<Renderer> indicatorLeft;
  Ref<Renderer> indicatorRight;
  List<Ref<Light>> headLamps;
  // Governs the light components in `headLamps` alone; the renderers switch regardless.
  bool lightsEnabled = true;
  Ref<VehicleController> m_vehicle;
  Ref<zvBMXSystem> m_bmx;
  bool isBMX = false;

  zvCarLightInput& input() { return _input; }
  // Like the queries below, tells whether a renderer is assigned, not whether it is lit.
  bool brakeLights() const { return static_cast<bool>(brakesRenderer); }
  bool headLights() const { return static_cast<bool>(headLightsRenderer); }
  bool reverseLights() const { return static_cast<bool>(reverseLightsRenderer); }
  bool parkingLights() const { return static_cast<bool>(parkingLightsRenderer); }
  bool fogLights() const { return static_cast<bool>(fogLightsRenderer); }
  bool indicators() const { return indicatorLeft && indicatorRight; }

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ResetVisuals();
  void UpdateVisuals();

 protected:
  void Initialize() override;

 private:
  zvCarLightInput _input;
  // The states last shown. They begin as off, so the renderers need to start hidden to match.
  bool m_prevBrakes = false;
  int m_prevHeadLights = 0;
  int m_prevHazard = 0;
  bool m_prevReverse = false;
};

}  // namespace game
