/*
 * Seats a pilot in an airplane that asks for its controls instead of being sent them. ProcessInput
 * stores the pilot's axes and flap presses, and HandleInput copies them over whenever the
 * airplane's input raises its event. ActivateControls joins that event and Unsubscribe leaves it,
 * so the two must stay paired. The engine starts when the rig is set and is told to stop as the
 * pilot leaves.
 */
#include "game/vehicles/seats/airplane_pilot_avatar_controller.h"

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/players/player.h"
#include "game/vehicles/airplane/airplane_input.h"
#include "game/vehicles/systems/ignition_tool.h"

namespace game {

ZV_DESCRIBE(zvAirplanePilotAvatarController, "zvCharacter") {
  ZV_FIELDS(pelmoraAirplaneInput, viewCamera, avatarFocusTarget, ignitionTool);
}

// Searches the children and keeps what it finds. While there is none, each call searches again, so
// callers test this before they use `ignitionTool`.
bool zvAirplanePilotAvatarController::hasIgnition() {
  if (!ignitionTool) ignitionTool = GetInChildren<zvIgnitionTool>();
  return static_cast<bool>(ignitionTool);
}

void zvAirplanePilotAvatarController::Init() {
  if (inited) return;
  // Looks on this object alone; a tool on a child is found later by hasIgnition.
  if (!ignitionTool) ignitionTool = Get<zvIgnitionTool>();
  Base::Init();
  LogError("AIRPLABNE PASSENGER {}", controllables.Count());
}

void zvAirplanePilotAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (!pelmoraAirplaneInput) pelmoraAirplaneInput = Get<PM_BaseAirplane_Input>();
  if (pelmoraAirplaneInput)
    pelmoraAirplaneInput->OnHandleInput.Add(this, &zvAirplanePilotAvatarController::HandleInput);
}

void zvAirplanePilotAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  hasViewCamera = static_cast<bool>(viewCamera);
  if (hasIgnition()) ignitionTool->StartEngine();
}

void zvAirplanePilotAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  if (!cameraInUse && hasViewCamera) {
    SetSceneCameraController(player, viewCamera, nullptr);
    cameraInUse = true;
  }
  const zvPlayerActions& actions = *player->Actions;
  _airPlaneInput.pitch = actions.BiplanePitch.Value();
  // Two one-sided controls make one axis: right at 1 with left at 0.25 gives 0.75, and equal
  // pushes cancel.
  _airPlaneInput.yaw = actions.BiplaneYawRight.Value() - actions.BiplaneYawLeft.Value();
  _airPlaneInput.roll = actions.BiplaneRoll.Value();
  // The airplane's lever moves against this sign: Increase opens it.
  _airPlaneInput.throttle = actions.BiplaneThrottleDecrease.Value() - actions.BiplaneThrottleIncrease.Value();
  _airPlaneInput.flapsup = actions.BiplaneFlapsUp.WasPressed();
  _airPlaneInput.flapsdown = actions.BiplaneFlapsDown.WasPressed();
  Base::ProcessInput(player);
}

void zvAirplanePilotAvatarController::HandleInput() {
  if (!pelmoraAirplaneInput) return;
  PM_BaseAirplane_Input& airplane = *pelmoraAirplaneInput;
  airplane.brake -= 1;  // clamped to 0 by the airplane: the brake is off while piloted
  airplane.pitch = _airPlaneInput.pitch;
  airplane.yaw = _airPlaneInput.yaw;
  airplane.roll = _airPlaneInput.roll;
  airplane.throttle = _airPlaneInput.throttle;
  // The axes above overwrite the airplane's values, but flaps move by one notch from where they
  // are: at 2, a press down gives 1. Both presses together cancel.
  if (_airPlaneInput.flapsdown) airplane.flaps -= 1;
  if (_airPlaneInput.flapsup) airplane.flaps += 1;
  // A press counts once, though the airplane asks every frame.
  _airPlaneInput.flapsup = _airPlaneInput.flapsdown = false;
}

void zvAirplanePilotAvatarController::Unsubscribe() {
  cameraInUse = false;
  _airPlaneInput.Reset();
  if (pelmoraAirplaneInput) {
    // Must come off before the brake is set: HandleInput takes 1 from the brake whenever it is
    // raised and would release the parked airplane.
    pelmoraAirplaneInput->OnHandleInput.Remove(this, &zvAirplanePilotAvatarController::HandleInput);
    pelmoraAirplaneInput->throttle = 0;
    // Left open, the lever would drive the empty airplane on: it stands with its throttle closed.
    pelmoraAirplaneInput->stickyThrottle = 0;
    // The brake sits at 0 while piloted, so adding 1 sets it fully.
    pelmoraAirplaneInput->brake += 1;
  }
  if (hasIgnition()) ignitionTool->StopEngine(kEngineRunOn);
  Base::Unsubscribe();
}

}  // namespace game
