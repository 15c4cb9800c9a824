#pragma once

#include "game/avatar/controllers/vehicle_seat_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class VehicleController;
class zvAvatarCameraController;
class zvHornAvatarControllable;
class zvIgnitionTool;
class zvTorqueAvatarControllable;
class zvVehicleSteeringMechanism;
class zvVehicleVisualEffects;

/// What the driver of a car asks of it.
struct zvCarInput : zvSeatedInput {
  float forward = 0;
  float reverse = 0;  ///< 0 down to -1 as Reverse is pressed.
  float steer = 0;
  bool handbrake = false;
  float lookX = 0;
  float lookY = 0;

  void Reset() override {
    forward = reverse = steer = lookX = lookY = 0;
    handbrake = false;
    zvSeatedInput::Reset();
  }
};

/// A seat in a car that only carries its avatar.
class zvCarPassengerAvatarController : public zvVehicleSeatAvatarController {
  ZV_TYPE(zvCarPassengerAvatarController, zvVehicleSeatAvatarController);
};

/// The driver's seat: it turns the player's pedals and wheel into the car's inputs, and runs its engine.
class zvCarDriverAvatarController : public zvCarPassengerAvatarController {
  ZV_TYPE(zvCarDriverAvatarController, zvCarPassengerAvatarController);

 public:
  Ref<VehicleController> vehicle;
  bool flipSteering = false;
  Ref<zvHornAvatarControllable> horn;
  Ref<zvTorqueAvatarControllable> torque;
  Ref<zvVehicleVisualEffects> visuals;
  Ref<zvVehicleSteeringMechanism> steeringMechanism;
  Ref<zvIgnitionTool> ignitionTool;
  Ref<zvAvatarCameraController> viewCamera;  ///< The car's own camera.
  Ref<SceneObject> avatarFocusTarget;        ///< Kept ahead of the car, for the driver to look at.
  bool hasViewCamera = false;
  bool cameraInUse = false;

  zvCarInput& carInput() { return _carInput; }
  bool hasHorn() const { return static_cast<bool>(horn); }
  bool hasTorque() const { return static_cast<bool>(torque); }
  bool hasVisual() const { return static_cast<bool>(visuals); }
  bool hasIgnition() const { return static_cast<bool>(ignitionTool); }
  bool hasSteeringMechanism() const { return static_cast<bool>(steeringMechanism); }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::DRIVE; }
  bool allowPropControls() override { return true; }
  bool easyBiDirectional() override { return false; }
  void Init() override;
  void CollectControllables() override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdateLookAtPositioningTarget() override;
  zvSeatedInput& input() override { return _carInput; }

  /// Writes the driver's wishes into the car: Reverse brakes while it rolls forward, and backs it up once stopped.
  void UpdateCarInput();

 private:
  void UpdateFocusTarget();

  zvCarInput _carInput;
};

}  // namespace game
