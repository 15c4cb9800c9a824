/*
 * Turns a player's actions into the motion of buttons and sticks modelled on a prop, and into a
 * light switched by a remote. For buttons and sticks the input step fills a small record, and the
 * late update poses the parts from it through the virtual UpdateButtonVisual. Releasing the prop
 * poses them once more, so what the record holds at that moment decides how the parts are left.
 */
#include "game/props/controllers/physical_input_prop_controllers.h"

#include "game/players/player.h"
#include "game/players/player_actions.h"

namespace game {

ZV_DESCRIBE(zvPhysicalInputPropController, "zvProps") {}
ZV_DESCRIBE(zvPhysicalButtonInput, "zvProps") { ZV_FIELDS(isPressed, wasPressed, pressValue); }
ZV_DESCRIBE(zvPhysicalButtonPropController, "zvProps") {
  ZV_FIELDS(OnPress, buttonActionName, physicalButton, pressAmount);
}
ZV_DESCRIBE(zvPhysicalStickInput, "zvProps") { ZV_FIELDS(X, Y); }
ZV_DESCRIBE(zvPhysicsStickPropController, "zvProps") {
  ZV_FIELDS(OnInput, XAxisName, YAxisName, XTransform, XRotation, XRotationFactor, YTransform, YRotation,
            YRotationFactor);
}
ZV_DESCRIBE(zvRemoteInput, "zvProps") { ZV_FIELDS(press); }
ZV_DESCRIBE(zvRemotePropController, "zvProps") { ZV_FIELDS(_light); }

void zvPhysicalInputPropController::ProcessLateUpdate(const Ref<zvAvatar>& /*avatar*/) { UpdateButtonVisual(); }

void zvPhysicalInputPropController::OnReleaseProp() {
  UpdateButtonVisual();
  Base::OnReleaseProp();
}

// OnPress runs before the record is filled, so a subscriber that reads input still sees the
// previous step's values.
void zvPhysicalButtonPropController::ProcessInput(const Ref<zvPlayer>& player) {
  const ButtonAction* action = player && player->Actions ? player->Actions->Find(buttonActionName) : nullptr;
  if (!action) return;
  const bool pressed = action->WasPressed();
  if (pressed) OnPress();
  // The OR keeps a press alive through further input steps until the late update clears it.
  input.wasPressed = input.wasPressed || pressed;
  input.isPressed = action->IsHeld();
  input.pressValue = action->Value();
}

void zvPhysicalButtonPropController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  input.wasPressed = false;
  Base::ProcessLateUpdate(avatar);
}

void zvPhysicalButtonPropController::UpdateButtonVisual() {
  if (!physicalButton) return;
  const Vec3 rest = physicalButton->LocalPosition();
  // Only y is replaced, and the unpressed cap sits at y = 0: a half press with a travel of 0.006
  // gives y = -0.003.
  physicalButton->SetLocalPosition({rest.x, -(pressAmount * input.pressValue), rest.z});
}

void zvPhysicalButtonPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  Base::OnAttachProp(fixing);
  input.Reset();
}

void zvPhysicalButtonPropController::OnReleaseProp() {
  // Cleared before the base call, which redraws the cap through UpdateButtonVisual; in the other
  // order a button released while held down would stay sunk.
  input.Reset();
  Base::OnReleaseProp();
}

void zvPhysicsStickPropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  const AxisAction& x = XAxisName == "DroneYaw" ? actions.DroneYaw : actions.DroneRoll;
  const AxisAction& y = YAxisName == "DronePitch" ? actions.DronePitch : actions.DroneThrottle;
  input.X = x.Value();
  input.Y = y.Value();
  if (OnInput.HasSubscribers()) OnInput(input.X, input.Y);
}

void zvPhysicsStickPropController::UpdateButtonVisual() {
  // X = 0.5 with weights (0, 1, 0) and a factor of 20 gives 10 degrees about y.
  if (XTransform) XTransform->SetLocalEuler(XRotation * input.X * XRotationFactor);
  if (YTransform) YTransform->SetLocalEuler(YRotation * input.Y * YRotationFactor);
}

void zvRemotePropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (holstered() || !player || !player->Actions) return;
  input.press = player->Actions->ActivateRemote.WasPressed();
  if (!input.press) return;
  if (_light) _light->SetActive(!_light->IsActiveSelf());
  // Outside this method press reads false, since it is true only while the light is being
  // switched.
  input.press = false;
}

}  // namespace game
