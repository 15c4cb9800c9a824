#pragma once

#include <memory>
#include <vector>

#include "engine/input/input_settings.h"
#include "engine/input/keyboard_and_mouse.h"
#include "engine/input/touch.h"
#include "engine/object/event.h"
#include "engine/object/service.h"

union SDL_Event;

namespace engine {

class Pad;

/// All devices and fingers. They change once a frame, before its physics steps.
class Input : public Service<Input> {
 public:
  /// Listens to the window and looks for real pads, if the screen has a window.
  Input();
  ~Input();

  InputSettings settings;

  /// Raised when an `InputSetup` has applied its settings.
  Event<> OnSetup;
  /// Raised at the start of each frame, one after the other, for those who write to a `TouchDevice`.
  Event<> OnUpdateDevices;
  Event<> OnCommitDevices;
  Event<Ref<InputDevice>> OnDeviceDetached;
  /// Raised in each frame in which `AnyButtonWasPressed`.
  Event<> OnAnyButton;

  /// Pads and virtual devices in the order of their attaching, then the keyboard.
  static List<Ref<InputDevice>> Devices();
  /// The pad or virtual device that was used last; the keyboard only until one has been.
  static Ref<InputDevice> ActiveDevice();
  static const KeyboardAndMouse& Keyboard() { return Get()._keyboard; }
  static void Attach(std::shared_ptr<InputDevice> device);
  /// Any key, mouse button, or button of any device.
  static bool AnyButtonWasPressed();
  /// A named axis of every device together, -1 to 1, the strongest of what drives it: the names are those of the
  /// table in the source ("Horizontal" is A and D, the left and right arrows and the left stick's x of any pad). Any
  /// other name is a fault, and 0.
  static float GetAxis(std::string_view name);
  /// Whether a named button of that table went down in this frame on any device. Any other name is a fault.
  static bool GetButtonDown(std::string_view name);
  /// Whether a key went down in this frame.
  static bool GetKeyDown(Key key) { return Keyboard().Get(key).WasPressed(); }

  /// The fingers on the screen, and those just lifted. The left mouse button makes one while the pointer is free.
  /// In a physics step, phases and deltas go from step to step.
  static const List<Touch>& Touches();

  /// Asks for the pointer to be hidden and held for looking around. It is still free while the window has no focus.
  static void SetPointerCaptured(bool captured);
  static bool IsPointerCaptured();

  // For the application.

  /// Takes note of an event, to show in the next frame.
  void Handle(const SDL_Event& event);
  void BeginFrame();
  void BeginStep() { _stepTouches.Advance(); }

 private:
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandlePad(const SDL_Event& event);
  void ReportFinger(int64_t id, TouchPhase phase, Vec2 position);
  void ApplyCapture();
  void AttachPad(int index);
  Pad* FindPad(int instance) const;
  void AnnounceDetached();
  void ChooseActiveDevice();

  bool _hasWindow;
  bool _wantsCapture = false;
  KeyboardAndMouse _keyboard;
  std::vector<std::shared_ptr<InputDevice>> _devices;  ///< Detached ones too.
  std::vector<Ref<InputDevice>> _justDetached;
  Ref<InputDevice> _active;
  TouchTracker _frameTouches;
  TouchTracker _stepTouches;
};

}  // namespace engine
