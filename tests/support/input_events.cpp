/*
 * Builds SDL events by hand and passes them straight to Input, without going through SDL's queue.
 * Callers give points from the bottom left with y up, while SDL counts from the top, so the
 * senders flip y on the way. The pointer's last place is kept between calls, since button and
 * motion events must carry it. TestPad also attaches a virtual joystick to SDL, because the engine
 * is told of a pad only by a device number.
 */
#include "support/input_events.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/input/pad.h"
#include "engine/object/static.h"

namespace engine {

namespace {

// In SDL's window pixels, so y is already flipped here. Only MoveMouseTo changes it.
Static<glm::ivec2> s_pointer;

void Send(const SDL_Event& event) { Input::Get().Handle(event); }

void SendKey(uint32_t type, Key key) {
  // SDL has no scancode for a Shift of either side, so that key is sent as the left one. The other
  // keys are cast as they are, so their values must equal SDL's scancodes.
  const auto code = static_cast<SDL_Scancode>(key == Key::Shift ? Key::LeftShift : key);
  Send({.key = {.type = type, .keysym = {.scancode = code}}});
}

void SendMouseButton(uint32_t type, Mouse button) {
  const auto number = static_cast<uint8_t>(SDL_BUTTON_LEFT + static_cast<int>(button));
  Send({.button = {.type = type, .button = number, .x = s_pointer->x, .y = s_pointer->y}});
}

void SendMotion(glm::ivec2 by) {
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = s_pointer->x, .y = s_pointer->y, .xrel = by.x, .yrel = by.y}});
}

void SendFinger(uint32_t type, Vec2 point, int id) {
  // SDL gives touches as fractions of the window from the top left: a point a quarter of the way
  // up is sent with y 0.75.
  const Vec2 fraction = point / Screen::Size();
  Send({.tfinger = {.type = type, .fingerId = id, .x = fraction.x, .y = 1 - fraction.y}});
}

}  // namespace

void KeyDown(Key key) { SendKey(SDL_KEYDOWN, key); }
void KeyUp(Key key) { SendKey(SDL_KEYUP, key); }

void MouseDown(Mouse button) { SendMouseButton(SDL_MOUSEBUTTONDOWN, button); }
void MouseUp(Mouse button) { SendMouseButton(SDL_MOUSEBUTTONUP, button); }

void MoveMouseTo(Vec2 point) {
  const glm::ivec2 to(point.x, Screen::Size().y - point.y);
  // The exchange stores the new place and yields the old one, so the event carries both the new
  // position and the way there. From (100, 100) to (130, 90) in window pixels, the motion is (30,
  // -10).
  SendMotion(to - std::exchange(*s_pointer, to));
}

void MoveMouseBy(Vec2 pixels) { SendMotion({pixels.x, -pixels.y}); }

void TurnWheel(int notchesUp) {
  Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = notchesUp, .preciseY = static_cast<float>(notchesUp)}});
}

void FingerDown(Vec2 point, int id) { SendFinger(SDL_FINGERDOWN, point, id); }
void FingerMove(Vec2 point, int id) { SendFinger(SDL_FINGERMOTION, point, id); }
void FingerUp(Vec2 point, int id) { SendFinger(SDL_FINGERUP, point, id); }

void SetWindowFocus(bool hasFocus) { Screen::Get().SetFocus(hasFocus); }

TestPad::TestPad(const std::string& name) {
  // Otherwise SDL would swallow the interrupt that is meant to end a test.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            .naxes = SDL_CONTROLLER_AXIS_MAX,
                                            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                            .name = name.c_str()};
  const int index = SDL_JoystickAttachVirtualEx(&description);
  if (index < 0) throw std::runtime_error(fmt::format("cannot plug in a pad: {}", SDL_GetError()));
  // The device index can shift as other devices come and go, so the lasting instance id is kept
  // for later events. Only the event for an added device takes the index.
  _instance = SDL_JoystickGetDeviceInstanceID(index);
  Send({.jdevice = {.type = SDL_JOYDEVICEADDED, .which = index}});
}

TestPad::~TestPad() {
  Unplug();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void TestPad::Unplug() {
  // A pad may outlive the engine, and then there is no Input left to tell.
  if (Input::Exists()) Send({.jdevice = {.type = SDL_JOYDEVICEREMOVED, .which = _instance}});
  // The search goes by instance id, so when the destructor calls this after a test already did, it
  // finds nothing to detach.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == _instance) SDL_JoystickDetachVirtual(index);
  }
}

void TestPad::PushLeftStick(Vec2 value) {
  // Both axes are sent each time, so a push replaces the stick's whole position.
  SetAxis(SDL_CONTROLLER_AXIS_LEFTX, value.x);
  SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -value.y);
}

void TestPad::PushRightStick(Vec2 value) {
  SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, value.x);
  SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, -value.y);
}

void TestPad::Set(Control control, float value) {
  // Turns a direction into a stick position: Up at 1 gives (0, 1), Left at 1 gives (-1, 0), and
  // any direction at 0 centres the stick.
  const auto push = [&](const Stick& stick) {
    return value *
           Vec2((control == stick.right) - (control == stick.left), (control == stick.up) - (control == stick.down));
  };
  if (kLeftStick.Has(control)) return PushLeftStick(push(kLeftStick));
  if (kRightStick.Has(control)) return PushRightStick(push(kRightStick));
  if (control == Control::LeftTrigger) return SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, value);
  if (control == Control::RightTrigger) return SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, value);
  for (const auto& [button, meant] : kPadButtons) {
    // Command is pressed through the button that the table gives to Start. A control found neither
    // here nor above falls out of the loop and throws.
    if (meant != (control == Control::Command ? Control::Start : control)) continue;
    const uint32_t type = value > 0 ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    return Send({.cbutton = {.type = type, .which = _instance, .button = static_cast<uint8_t>(button)}});
  }
  throw std::invalid_argument(fmt::format("a pad has no {}", EnumName(control)));
}

void TestPad::SetAxis(int axis, float value) {
  // The clamp keeps the product within 16 bits: 0.5 becomes 16383, and 3 becomes 32767 just as 1
  // does.
  const auto position = static_cast<int16_t>(Clamp(value, -1, 1) * SDL_JOYSTICK_AXIS_MAX);
  Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                  .which = _instance,
                  .axis = static_cast<uint8_t>(axis),
                  .value = position}});
}

}  // namespace engine
