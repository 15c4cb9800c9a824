/*
 * Stores what SDL reports of a pad's buttons and axes, and hands it out as control values when the
 * device updates. Buttons go through latches, while axes keep their last position. Dead zones are
 * applied on reading, so changed settings count from the next update.
 */
#include "engine/input/pad.h"

#include "engine/input/input.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Pad, "") {}

namespace {

std::string NameOf(int index) {
  const char* name =
      SDL_IsGameController(index) ? SDL_GameControllerNameForIndex(index) : SDL_JoystickNameForIndex(index);
  return name ? name : "Controller";
}

}  // namespace

std::string Pad::ModelOf(int index) {
  // SDL writes the id as 32 hexadecimal digits and a closing zero.
  std::array<char, 33> text{};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text.data(), text.size());
  return text.data();
}

Pad::Pad(int index, std::string guid)
    : InputDevice(NameOf(index), std::move(guid), SDL_IsGameController(index)),
      _instance(SDL_JoystickGetDeviceInstanceID(index)),
      _controller(SDL_GameControllerOpen(index), &SDL_GameControllerClose) {
  // A joystick that SDL cannot open as a controller gets no controls.
  if (!_controller) return;
  for (const auto& [button, control] : kPadButtons) AddControl(control);
  for (const Stick& stick : {kLeftStick, kRightStick}) {
    for (Control control : {stick.left, stick.right, stick.down, stick.up}) AddControl(control);
  }
  AddControl(Control::LeftTrigger);
  AddControl(Control::RightTrigger);
}

void Pad::SetButton(int sdlButton, bool down) {
  for (const auto& [button, control] : kPadButtons) {
    // A button that is not in the table is ignored.
    if (button == sdlButton) _latches[control].Set(down);
  }
}

void Pad::SetAxis(int sdlAxis, int position) {
  // Brings SDL's 16-bit position to about -1 to 1.
  if (sdlAxis < SDL_CONTROLLER_AXIS_MAX) _axes[sdlAxis] = static_cast<float>(position) / SDL_JOYSTICK_AXIS_MAX;
}

float Pad::TakeValue(Control control) {
  if (kLeftStick.Has(control)) {
    return PartOf(kLeftStick, StickAt(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY), control);
  }
  if (kRightStick.Has(control)) {
    return PartOf(kRightStick, StickAt(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY), control);
  }
  if (control == Control::LeftTrigger) return TriggerAt(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  if (control == Control::RightTrigger) return TriggerAt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  return _latches[control].Take();
}

Vec2 Pad::StickAt(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
  const InputSettings& settings = Input::Get().settings;
  // SDL's y grows downwards, and a stick's up is positive here.
  return ApplyDeadZone({_axes[x], -_axes[y]}, settings.stickDeadZone, settings.fullTravel);
}

float Pad::TriggerAt(SDL_GameControllerAxis axis) const {
  const InputSettings& settings = Input::Get().settings;
  // With limits of 0.1 and 0.9, a trigger at 0.3 reads as 0.25.
  return InverseLerp(settings.triggerDeadZone, settings.fullTravel, _axes[axis]);
}

}  // namespace engine
