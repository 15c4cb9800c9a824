#pragma once

#include "game/avatar/controllers/vehicle_seat_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class PM_BaseAirplane_Input;
class zvAvatarCameraController;
class zvIgnitionTool;

/// What the biplane's pilot asks of it.
struct zvAirPlaneInput : zvSeatedInput {
  float throttle = 0;  ///< A rate for the airplane's lever: negative opens it.
  float pitch = 0;
  float roll = 0;
  float yaw = 0;
  bool flapsup = false;    ///< Pressed in this step.
  bool flapsdown = false;  ///< Pressed in this step.

  void Reset() override {
    throttle = pitch = roll = yaw = 0;
    flapsup = flapsdown = false;
    zvSeatedInput::Reset();
  }
};

/// The biplane's seat: it hands the pilot's controls to the airplane's input each time that asks, starts the engine
/// as the pilot sits down, and on leaving closes the throttle and sets the brake.
class zvAirplanePilotAvatarController : public zvVehicleSeatAvatarController {
  ZV_TYPE(zvAirplanePilotAvatarController, zvVehicleSeatAvatarController);

 public:
  static constexpr float kEngineRunOn = 3;  ///< Seconds that the engine runs on after the pilot has gone.

  Ref<PM_BaseAirplane_Input> pelmoraAirplaneInput;  ///< Found on this object when empty.
  Ref<zvAvatarCameraController> viewCamera;
  bool cameraInUse = false;
  bool hasViewCamera = false;
  Ref<SceneObject> avatarFocusTarget;  ///< Not moved.
  Ref<zvIgnitionTool> ignitionTool;

  bool hasIgnition();
  zvAirPlaneInput& airPlaneInput() { return _airPlaneInput; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::FLY; }
  void Init() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  zvSeatedInput& input() override { return _airPlaneInput; }

  /// Writes the pilot's controls into the airplane's input, which raises this each frame.
  void HandleInput();

 private:
  zvAirPlaneInput _airPlaneInput;
};

}  // namespace game
