/*
 * Builds one virtual pad and feeds it from the visible on-screen controls. StartTouchDevice
 * fetches the pad and Connect hooks the component to the input events, one of which makes the
 * controls submit and another commit. The controls come from the panel manager given to
 * AssignControlsToDevice; until there is one, both passes run over an empty list.
 */
#include "game/players/touch/touch_device.h"

#include "engine/input/input.h"
#include "game/players/touch/touch_control.h"
#include "game/players/touch/touch_panel_manager.h"

namespace game {

ZV_DESCRIBE(zvTouchDeviceManager, "") {}

ZV_DESCRIBE(zvTouchDevice, "") {}

Ref<TouchDevice> zvTouchDeviceManager::GetTouchDevice() {
  const auto self = Instance();
  if (!self->_device) self->CreateDevice();
  return self->_device;
}

void zvTouchDeviceManager::CreateDevice() {
  using enum Control;
  const auto device = std::make_shared<TouchDevice>();
  // A stick is four one-way controls, so the three add 12, and the buttons below add 15.
  // zvTouchControl drops button values for a control that the device does not have.
  for (const Stick& stick : {kLeftStick, kRightStick, kDrag}) {
    for (const Control direction : {stick.left, stick.right, stick.up, stick.down}) device->AddControl(direction);
  }
  for (const Control button :
       {DPadUp, DPadDown, DPadLeft, DPadRight, LeftTrigger, RightTrigger, LeftBumper, RightBumper, LeftStickButton,
        RightStickButton, Action1, Action2, Action3, Action4, Menu}) {
    device->AddControl(button);
  }
  LogInfo("zvTouchDevice :: AttachDevice");
  Input::Attach(device);
  _device = device.get();
}

void zvTouchDevice::StartTouchDevice() {
  _device = zvTouchDeviceManager::GetTouchDevice();
  // If the component is not live yet, Enabled connects it later. Enabled in turn does nothing
  // until _device is set, so the two may come in either order.
  if (IsLive()) Connect();
}

void zvTouchDevice::AssignControlsToDevice(const Ref<zvTouchPanelManager>& panelManager) {
  LogInfo("touch panel manager has been set {}  d:{}", panelManager->Label(), _device ? _device->Label() : "");
  _touchPanelManager = panelManager;
}

void zvTouchDevice::Enabled() {
  if (_device) Connect();
}

// Undoes Connect, or a disabled component would go on feeding the pad.
void zvTouchDevice::Disabled() {
  Input& input = Input::Get();
  for (Event<>* event : {&input.OnSetup, &input.OnUpdateDevices, &input.OnCommitDevices}) event->RemoveAll(this);
}

void zvTouchDevice::Connect() {
  Input& input = Input::Get();
  input.OnSetup.AddOnce(this, &Self::Setup);
  input.OnUpdateDevices.AddOnce(this, &Self::SubmitControlStates);
  input.OnCommitDevices.AddOnce(this, &Self::CommitControlStates);
}

void zvTouchDevice::Setup() { LogInfo("touch Device set up"); }

void zvTouchDevice::SubmitControlStates() {
  for (const auto& control : VisibleControls()) control->SubmitControlState();
}

void zvTouchDevice::CommitControlStates() {
  for (const auto& control : VisibleControls()) control->CommitControlState();
}

List<Ref<zvTouchControl>> zvTouchDevice::VisibleControls() const {
  if (!_touchPanelManager) return {};
  auto controls = _touchPanelManager->GetActiveTouchControls();
  controls.AddAll(_touchPanelManager->GetActiveDragPolicy());
  // Callers use the entries without a check, so empty ones must go. The list is rebuilt for each
  // pass, so a control that goes off after submitting is not committed.
  controls.RemoveWhere([](const auto& control) { return !control || !control->IsLive(); });
  return controls;
}

}  // namespace game
