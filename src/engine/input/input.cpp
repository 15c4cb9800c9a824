/*
 * Takes in SDL's events as they arrive and turns them into state that holds still for a frame.
 * Handle sorts an event to the mouse, finger or pad code, which mostly just fills latches, sums
 * and touch reports. BeginFrame then empties these into buttons and touches, announces unplugged
 * pads and picks the active device, in that order. The static queries read the result through the
 * one Input instance.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/app/log.h"
#include "engine/app/window.h"
#include "engine/input/pad.h"
#include "engine/object/clock.h"
#include "engine/object/fault.h"

namespace engine {

namespace {

// The touch trackers tell fingers apart by id alone, so the mouse needs one that no real finger
// uses.
constexpr int64_t kMouseFinger = std::numeric_limits<int64_t>::min();

/// SDL counts window points from the top left, and a dense display has several pixels to a point.
Vec2 ToScreen(int x, int y, uint32_t windowId) {
  // Without a window to ask, points count as pixels and the scale below is 1.
  glm::ivec2 points(Screen::Size());
  if (SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr) {
    SDL_GetWindowSize(window, &points.x, &points.y);
  }
  // With a window of 800x600 points on a screen of 1600x1200 pixels, the point (100, 50) becomes
  // (200, 1100). The lower bound of 1 keeps a window of no size from dividing by zero.
  return Vec2(x, points.y - y) * (Screen::Size() / Vec2(glm::max(points, 1)));
}

}  // namespace

Input::Input() : _hasWindow(Screen::Get().GetWindow() != nullptr) {
  // The keyboard does not go through Attach, so it is marked here.
  _keyboard._attached = true;
  // Whether the pointer is captured depends on the focus too, so SDL has to be told again at each
  // change.
  Screen::Get().OnFocusChanged.Add([this] { ApplyCapture(); });
  if (!_hasWindow) return;
  Screen::Get().GetWindow()->OnEvent.Add([this](const SDL_Event& event) { Handle(event); });
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("No pads: {}", SDL_GetError());
}

Input::~Input() {
  // Pads close their SDL controllers when they are destroyed, which must happen while the
  // subsystem still runs.
  _devices.clear();
  if (_hasWindow) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

List<Ref<InputDevice>> Input::Devices() {
  List<Ref<InputDevice>> attached;
  for (const auto& device : Get()._devices) {
    // Unplugged devices stay in `_devices`, so they have to be left out here.
    if (device->IsAttached()) attached.Add(device.get());
  }
  attached.Add(&Get()._keyboard);
  return attached;
}

namespace {

/// What drives a named axis or button: keys and a mouse button on the keyboard's side, and a pair of controls of
/// every pad. An axis reads the positive ones as 1 and the negative as -1; a button has only positive ones.
struct NamedInput {
  std::string_view name;
  bool isAxis;
  std::array<Key, 2> positiveKeys{};  ///< A key of 0 stands for none.
  std::array<Key, 2> negativeKeys{};
  // While held it makes the axis 1, whatever the keys say. GetButtonDown does not look at it, nor
  // at the keys.
  std::optional<Mouse> mouseButton;
  Control positive = Control::None;
  Control negative = Control::None;
};

// clang-format off
const NamedInput kNamedInputs[] = {
    {"Horizontal", true, {Key::D, Key::RightArrow}, {Key::A, Key::LeftArrow}, {}, Control::LeftStickRight, Control::LeftStickLeft},
    {"Vertical", true, {Key::W, Key::UpArrow}, {Key::S, Key::DownArrow}, {}, Control::LeftStickUp, Control::LeftStickDown},
    {"X_RH_Stick", true, {}, {}, {}, Control::RightStickRight, Control::RightStickLeft},
    {"X_RV_Stick", true, {}, {}, {}, Control::RightStickUp, Control::RightStickDown},
    {"Fire1", true, {Key::LeftControl}, {}, Mouse::Left, Control::Action1},
    {"X_R_Bumper", false, {}, {}, {}, Control::RightBumper},
    {"X_L_Bumper", false, {}, {}, {}, Control::LeftBumper},
    {"X_Y_Button", false, {}, {}, {}, Control::Action4},
};
// clang-format on

const NamedInput* FindNamedInput(std::string_view name, bool isAxis, std::string_view reader) {
  const auto* found = std::ranges::find(kNamedInputs, name, &NamedInput::name);
  // The kind must match as well as the name: "Fire1" is an axis, so asking for it as a button is a
  // fault.
  if (found != std::end(kNamedInputs) && found->isAxis == isAxis) return found;
  ReportFault(nullptr, reader, fmt::format("no input {} is named \"{}\"", isAxis ? "axis" : "button", name));
  return nullptr;
}

}  // namespace

// Opposite keys cancel out, and a device replaces the value only if it pushes harder. With A and D
// both held and a stick at 0.3 the result is 0.3; with D held and a stick at -0.4 it stays 1.
float Input::GetAxis(std::string_view name) {
  const NamedInput* axis = FindNamedInput(name, true, "Input::GetAxis");
  if (!axis) return 0;
  const KeyboardAndMouse& keys = Get()._keyboard;
  const auto held = [&](const std::array<Key, 2>& any) {
    // Empty slots hold key 0, which is also SDL's number for an unknown key. Without the check,
    // such a key would count as held in every empty slot.
    return std::ranges::any_of(any, [&](Key key) { return key != Key{} && keys.Get(key).IsHeld(); }) ? 1.0f : 0.0f;
  };
  float value = held(axis->positiveKeys) - held(axis->negativeKeys);
  if (axis->mouseButton && keys.Get(*axis->mouseButton).IsHeld()) value = 1;
  for (const Ref<InputDevice>& device : Devices()) {
    const float pushed = device->Get(axis->positive).Value() - device->Get(axis->negative).Value();
    if (std::abs(pushed) > std::abs(value)) value = pushed;
  }
  return Clamp(value, -1, 1);
}

bool Input::GetButtonDown(std::string_view name) {
  const NamedInput* button = FindNamedInput(name, false, "Input::GetButtonDown");
  if (!button) return false;
  return std::ranges::any_of(
      Devices(), [&](const Ref<InputDevice>& device) { return device->Get(button->positive).WasPressed(); });
}

// The keyboard also steps in again when the active device has been unplugged, until another one is
// used.
Ref<InputDevice> Input::ActiveDevice() { return Get()._active ? Get()._active : &Get()._keyboard; }

void Input::Attach(std::shared_ptr<InputDevice> device) {
  if (device->_attached) return;
  device->_attached = true;
  // This has to come before the move, which leaves `device` empty.
  LogInfo("Attached {} ({})", device->Name(), device->Guid());
  Get()._devices.push_back(std::move(device));
}

bool Input::AnyButtonWasPressed() {
  return Keyboard().AnyKeyOrButtonWasPressed() ||
         std::ranges::any_of(Get()._devices, &InputDevice::AnyButtonWasPressed);
}

const List<Touch>& Input::Touches() {
  return (Clock::InPhysicsStep() ? Get()._stepTouches : Get()._frameTouches).Touches();
}

void Input::SetPointerCaptured(bool captured) {
  // Asking again for what is already wanted does nothing.
  if (std::exchange(Get()._wantsCapture, captured) != captured) Get().ApplyCapture();
}

// The wish outlives a loss of focus, so the capture returns with the focus.
bool Input::IsPointerCaptured() { return Get()._wantsCapture && Screen::HasFocus(); }

void Input::ApplyCapture() {
  // HandleMouse reports no press or release of the mouse's finger during capture, so a finger that
  // was down would stay down for good. If none is down, the trackers drop this report.
  if (IsPointerCaptured()) ReportFinger(kMouseFinger, TouchPhase::Canceled, _keyboard._position);
  if (_hasWindow) SDL_SetRelativeMouseMode(IsPointerCaptured() ? SDL_TRUE : SDL_FALSE);
}

void Input::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Key uses SDL's scancode numbers. A key gets its entry with its first event.
      _keyboard._keys[static_cast<Key>(event.key.keysym.scancode)].latch.Set(event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    default: HandlePad(event);
  }
}

// Motion, button and wheel events have `which` in the same place, so it can be read before the
// type is known.
void Input::HandleMouse(const SDL_Event& event) {
  // SDL also reports the first finger as a mouse, which would count it twice.
  if (event.motion.which == SDL_TOUCH_MOUSEID) return;
  if (event.type == SDL_MOUSEWHEEL) {
    _keyboard._pendingWheel += event.wheel.preciseY;
    return;
  }
  if (event.type == SDL_MOUSEMOTION) {
    _keyboard._position = ToScreen(event.motion.x, event.motion.y, event.motion.windowID);
    _keyboard._pendingMovement += Vec2(event.motion.xrel, -event.motion.yrel);
    // Moving without the left button held makes no touch, as the trackers ignore moves of a finger
    // that is not down.
    ReportFinger(kMouseFinger, TouchPhase::Moved, _keyboard._position);
    return;
  }
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // SDL counts from 1, so left, middle and right become 0, 1 and 2. The extra side buttons would
  // be 3 and more, and are ignored.
  const int button = event.button.button - SDL_BUTTON_LEFT;
  if (button < 0 || button >= KeyboardAndMouse::kMouseButtonCount) return;
  _keyboard._position = ToScreen(event.button.x, event.button.y, event.button.windowID);
  _keyboard._mouseLatches[button].Set(down);
  if (event.button.button == SDL_BUTTON_LEFT && !IsPointerCaptured()) {
    ReportFinger(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, _keyboard._position);
  }
}

void Input::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // SDL can report the mouse as a finger too, but HandleMouse already makes one of it.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
  // SDL gives finger positions as shares of the window from the top left: a y of 0.25 on a screen
  // 1000 pixels high becomes 750.
  ReportFinger(finger.fingerId, phase, Vec2(finger.x, 1 - finger.y) * Screen::Size());
}

void Input::ReportFinger(int64_t id, TouchPhase phase, Vec2 position) {
  // Each tracker empties its own queue when it advances, and they advance at different times, so
  // both need every report.
  _frameTouches.Add({id, phase, position});
  _stepTouches.Add({id, phase, position});
}

void Input::HandlePad(const SDL_Event& event) {
  switch (event.type) {
    // Here `which` is a device index, while in the other pad events it is an instance id.
    case SDL_JOYDEVICEADDED: AttachPad(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED:
      if (Pad* pad = FindPad(event.jdevice.which)) {
        pad->Close();
        // From now on FindPad passes over this pad, so late events for it are dropped. Listeners
        // hear of it in BeginFrame.
        pad->_attached = false;
        _justDetached.push_back(pad);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* pad = FindPad(event.cbutton.which))
        pad->SetButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* pad = FindPad(event.caxis.which)) pad->SetAxis(event.caxis.axis, event.caxis.value);
      break;
  }
}

void Input::AttachPad(int index) {
  const int instance = SDL_JoystickGetDeviceInstanceID(index);
  // A pad that is already attached may be reported again, and must not be added twice.
  if (instance < 0 || FindPad(instance)) return;
  const List<Ref<InputDevice>> devices = Devices();
  // Takes the lowest number free among attached devices. Two pads of one model end in -1 and -2;
  // if the first is unplugged and plugged in again, it gets -1 back.
  for (int number = 1;; ++number) {
    const std::string guid = fmt::format("{}-{}", Pad::ModelOf(index), number);
    if (devices.IndexWhere([&](const auto& device) { return device->Guid() == guid; }) >= 0) continue;
    return Attach(std::make_shared<Pad>(index, guid));
  }
}

Pad* Input::FindPad(int instance) const {
  for (const auto& device : _devices) {
    Pad* pad = Cast<Pad>(device.get());
    if (pad && pad->IsAttached() && pad->Instance() == instance) return pad;
  }
  return nullptr;
}

void Input::BeginFrame() {
  _frameTouches.Advance();
  // Otherwise only BeginStep advances this tracker. At time scale 0 it is done here, so that
  // reports do not pile up until steps resume.
  if (Clock::Scale() == 0) _stepTouches.Advance();
  // The speed below is divided by the frame's duration, which must not be 0.
  const bool looking = IsPointerCaptured() && Clock::RealDelta() > 0;
  _keyboard.UpdateKeys();
  // At a full speed of 1000 and a frame of 0.02 seconds a pixel is worth 0.05, so 20 pixels count
  // as a full push. A factor of 0 keeps the directions at rest, while PointerDelta still shows the
  // movement.
  _keyboard.UpdateMouse(looking ? 1 / (settings.mouseFullSpeed * Clock::RealDelta()) : 0);

  // Both events come before the devices update, since that is when submitted values are taken.
  OnUpdateDevices();
  OnCommitDevices();
  for (const auto& device : _devices) device->Update();
  // By now an unplugged device's controls have been updated to 0, and the next step needs
  // `_active` cleared of it.
  AnnounceDetached();
  ChooseActiveDevice();
  if (AnyButtonWasPressed()) OnAnyButton();
}

void Input::AnnounceDetached() {
  for (const Ref<InputDevice>& device : std::exchange(_justDetached, {})) {
    LogInfo("Detached {} ({})", device->Name(), device->Guid());
    // Cleared first, so that a listener who asks for the active device does not get this one.
    if (_active == device) _active = nullptr;
    OnDeviceDetached(device);
  }
}

void Input::ChooseActiveDevice() {
  // A button always takes over. A stick waits its turn, so that one player's running does not hide another's press.
  for (const auto& device : _devices) {
    if (!device->IsAttached()) continue;
    // Worked out anew for each device, as the loop may just have changed `_active`. If two sticks
    // move at once from rest, the first device wins; if two buttons are pressed at once, the last
    // does.
    const bool vacant = !_active || _active->IsIdle();
    if (device->AnyButtonWasPressed() || (vacant && !device->IsIdle())) _active = device.get();
  }
}

}  // namespace engine
