#pragma once

#include <map>
#include <string>

#include "engine/input/button.h"
#include "engine/input/controls.h"
#include "engine/math/vector.h"
#include "engine/object/referent.h"

namespace engine {

/// Something that a player holds. A device outlives its unplugging, and plugging it in again makes a new one.
class InputDevice : public Record {
  ZV_TYPE(InputDevice, Record);

 public:
  const std::string& Name() const { return _name; }
  /// Tells two identical pads apart, and is the same again when they are plugged in in the same order.
  const std::string& Guid() const { return _guid; }
  std::string Label() const override { return _name; }
  /// False for a joystick whose layout is not known. It has no controls.
  bool IsRecognised() const { return _recognised; }
  bool IsAttached() const { return _attached; }

  bool Has(Control control) const { return _buttons.contains(control); }
  /// A control that the device lacks is never pressed.
  const Button& Get(Control control) const;
  Vec2 Get(const Stick& stick) const;
  /// Moving a stick does not count.
  bool AnyButtonWasPressed() const;
  bool IsIdle() const;

  void AddControl(Control control);

 protected:
  InputDevice(std::string name, std::string guid, bool recognised = true);

  /// The value of one of its controls for the frame that begins.
  virtual float TakeValue(Control control) = 0;
  /// How far `value` pushes the stick in the direction of `control`.
  static float PartOf(const Stick& stick, Vec2 value, Control control);

 private:
  friend class Input;

  void Update();

  std::string _name;
  std::string _guid;
  bool _recognised;
  bool _attached = false;
  std::map<Control, Button> _buttons;
};

/// Zero within `lower` of the centre, of length 1 beyond `upper`, and growing evenly in between.
Vec2 ApplyDeadZone(Vec2 value, float lower, float upper);

}  // namespace engine
