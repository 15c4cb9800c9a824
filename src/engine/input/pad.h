#pragma once

#include <SDL.h>

#include "engine/input/input_device.h"

namespace engine {

/// A game controller or joystick that SDL has found.
class Pad final : public InputDevice {
  ZV_TYPE(Pad, InputDevice);

 public:
  /// What all pads of the same make as the one at SDL's device index have in common.
  static std::string ModelOf(int index);

  Pad(int index, std::string guid);

  SDL_JoystickID Instance() const { return _instance; }
  void SetButton(int sdlButton, bool down);
  void SetAxis(int sdlAxis, int position);
  void Close() { _controller.reset(); }

 private:
  float TakeValue(Control control) override;
  Vec2 StickAt(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const;
  float TriggerAt(SDL_GameControllerAxis axis) const;

  SDL_JoystickID _instance;
  std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> _controller;
  std::map<Control, PressLatch> _latches;
  std::array<float, SDL_CONTROLLER_AXIS_MAX> _axes{};
};

/// Which control each of SDL's buttons is.
inline constexpr std::pair<SDL_GameControllerButton, Control> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Control::Action1},
    {SDL_CONTROLLER_BUTTON_B, Control::Action2},
    {SDL_CONTROLLER_BUTTON_X, Control::Action3},
    {SDL_CONTROLLER_BUTTON_Y, Control::Action4},
    {SDL_CONTROLLER_BUTTON_BACK, Control::Back},
    {SDL_CONTROLLER_BUTTON_START, Control::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Control::LeftStickButton},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Control::RightStickButton},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Control::LeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::RightBumper},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Control::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Control::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Control::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Control::DPadRight},
};

}  // namespace engine
