/*
 * Keeps a switch with two states and the components that follow it through its events. Init,
 * selection and Toggle all go through the virtual SetOn and SetOff, so a derived switch changes
 * its behaviour there.
 */
#include "game/mechanics/doors/switch.h"

namespace game {

ZV_DESCRIBE(zvSwitch, "zvMechanics") {
  ZV_FIELDS(onSwitchOn, onSwitchOff, overrideFocus, initialState);
  ZV_OPERATIONS(SetOn, SetOff, Toggle);
}
ZV_DESCRIBE(zvSwitchComponent, "zvMechanics") { ZV_FIELDS(_switch); }
ZV_DESCRIBE(zvVisualSwitch, "zvMechanics") {}

void zvSwitch::Init() {
  hasFocusOverride = static_cast<bool>(overrideFocus);
  zvInteractionFocus::Init();
  // Raises an event even if the state stays the same: with initialState false, onSwitchOff fires
  // although _activated is already false. Listeners that subscribe later miss it and have to read
  // the state themselves.
  initialState ? SetOn() : SetOff();
}

Vec3 zvSwitch::position() {
  return hasFocusOverride && overrideFocus ? overrideFocus->Position() : Owner()->Position();
}

void zvSwitch::SelectObject(const Ref<zvAvatar>& avatar) {
  if (avatar) Toggle();
}

void zvSwitch::SetOn() {
  onSwitchOn();
  _activated = true;
}

void zvSwitch::SetOff() {
  onSwitchOff();
  _activated = false;
}

void zvSwitch::Toggle() {
  LogInfo("ACTIAVTE SWITCH");
  _activated ? SetOff() : SetOn();
}

void zvSwitchComponent::Enabled() {
  // The flag keeps the handlers from being subscribed twice.
  if (!listening) StartSwitch();
}

void zvSwitchComponent::Disabled() {
  if (listening) EndSwitch();
}

void zvSwitchComponent::StartSwitch() {
  if (!_switch) _switch = Get<zvSwitch>();
  if (_switch) {
    _switch->onSwitchOn.Add(this, &Self::OnSwitchOn);
    _switch->onSwitchOff.Add(this, &Self::OnSwitchOff);
  }
  // Set even when no switch was found, so the search is repeated only after the component has been
  // disabled and enabled again.
  listening = true;
}

void zvSwitchComponent::EndSwitch() {
  if (_switch) {
    _switch->onSwitchOn.Remove(this, &Self::OnSwitchOn);
    _switch->onSwitchOff.Remove(this, &Self::OnSwitchOff);
  }
  listening = false;
}

}  // namespace game
