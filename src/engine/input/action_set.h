#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/input/input_device.h"
#include "engine/object/ref.h"

namespace engine {

class ActionSet;

/// What an action can be bound to. Keys and the mouse are read whatever device the set follows.
using Binding = std::variant<Key, Mouse, Control>;

/// A named thing that a player can do. Each of its bindings triggers it on its own; see `Button` for the timing.
class ButtonAction {
 public:
  /// Declare it as a member of `set`.
  ButtonAction(ActionSet& set, std::string name);
  ButtonAction(const ButtonAction&) = delete;

  const std::string& Name() const { return _name; }
  const std::vector<Binding>& Bindings() const { return _bindings; }
  /// Binding the same thing again changes nothing.
  void Bind(Binding binding);

  /// That of the strongest binding.
  float Value() const;
  bool IsHeld() const { return Any(&Button::IsHeld); }
  bool WasPressed() const { return Any(&Button::WasPressed); }
  /// The last binding that held it has let go.
  bool WasReleased() const;

 private:
  bool Any(bool (Button::*test)() const) const;

  const ActionSet& _set;
  std::string _name;
  std::vector<Binding> _bindings;
};

/// Two button actions that pull against each other.
class AxisAction {
 public:
  AxisAction(const ButtonAction& negative, const ButtonAction& positive) : _negative(negative), _positive(positive) {}

  /// From -1 to 1.
  float Value() const { return Clamp(RawValue(), -1, 1); }
  /// Goes beyond 1 for a quick mouse or drag.
  float RawValue() const { return _positive.Value() - _negative.Value(); }
  bool IsHeld() const { return RawValue() != 0; }
  bool WasPressed() const { return _negative.WasPressed() || _positive.WasPressed(); }

 private:
  const ButtonAction& _negative;
  const ButtonAction& _positive;
};

/// Four button actions that make a vector.
class TwoAxisAction {
 public:
  TwoAxisAction(const ButtonAction& negativeX, const ButtonAction& positiveX, const ButtonAction& negativeY,
                const ButtonAction& positiveY)
      : _x(negativeX, positiveX), _y(negativeY, positiveY) {}

  /// No longer than 1 for keys and sticks; a quick mouse or drag goes beyond.
  Vec2 Value() const;
  float X() const { return Value().x; }
  float Y() const { return Value().y; }
  bool IsHeld() const { return _x.IsHeld() || _y.IsHeld(); }
  bool WasPressed() const { return _x.WasPressed() || _y.WasPressed(); }

 private:
  AxisAction _x;
  AxisAction _y;
};

/// The base of a player's actions, which a derived class declares as members. It costs nothing until it is read.
class ActionSet : public Record {
  ZV_TYPE(ActionSet, Record);

 public:
  ActionSet() = default;
  ActionSet(const ActionSet&) = delete;

  /// Whose controls it reads; when empty, those of the active device.
  Ref<InputDevice> device;

  const std::vector<ButtonAction*>& Actions() const { return _actions; }
  /// Null when there is none of that name.
  const ButtonAction* Find(std::string_view name) const;

  /// From now on all of its actions are at rest, for whoever still holds the set.
  void Destroy() { _destroyed = true; }
  bool IsDestroyed() const { return _destroyed; }

 private:
  friend class ButtonAction;

  const Button& Resolve(const Binding& binding) const;

  std::vector<ButtonAction*> _actions;
  bool _destroyed = false;
};

}  // namespace engine
