#pragma once

#include "engine/input/input_device.h"

namespace engine {

/// The virtual pad that on-screen controls write to: they submit in `Input::OnUpdateDevices`, and commit in
/// `Input::OnCommitDevices`. A control that is not submitted and committed in a frame is at rest in that frame.
class TouchDevice final : public InputDevice {
  ZV_TYPE(TouchDevice, InputDevice);

 public:
  static constexpr const char* kName = "Touch Input Device";

  /// It has no controls until they are added.
  TouchDevice() : InputDevice(kName, kName) {}

  /// Of several values in one frame the strongest counts. No dead zone or limit is applied.
  void Submit(Control control, float value);
  void Submit(const Stick& stick, Vec2 value);
  void Commit(Control control);
  void Commit(const Stick& stick);

 private:
  struct Entry {
    float value = 0;
    bool committed = false;
  };

  float TakeValue(Control control) override;

  std::map<Control, Entry> _entries;
};

}  // namespace engine
