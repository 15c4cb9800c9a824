/*
 * Works out the state of named actions from the buttons bound to them. Actions register with their
 * set on construction, and each read resolves the bindings anew through that set, so a changed
 * device or a destroyed set takes effect at the next read.
 */
#include "engine/input/action_set.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(ActionSet, "") {}

ButtonAction::ButtonAction(ActionSet& set, std::string name) : _set(set), _name(std::move(name)) {
  set._actions.push_back(this);
}

void ButtonAction::Bind(Binding binding) {
  if (std::ranges::find(_bindings, binding) == _bindings.end()) _bindings.push_back(binding);
}

float ButtonAction::Value() const {
  float strongest = 0;
  for (const Binding& binding : _bindings) strongest = std::max(strongest, _set.Resolve(binding).Value());
  return strongest;
}

bool ButtonAction::WasReleased() const {
  const auto stillHolds = [this](const Binding& binding) {
    const Button& button = _set.Resolve(binding);
    // A short press can show as held and as released in the same physics step; such a button no
    // longer holds the action.
    return button.IsHeld() && !button.WasReleased();
  };
  return Any(&Button::WasReleased) && std::ranges::none_of(_bindings, stillHolds);
}

bool ButtonAction::Any(bool (Button::*test)() const) const {
  return std::ranges::any_of(_bindings, [&](const Binding& binding) { return (_set.Resolve(binding).*test)(); });
}

Vec2 TwoAxisAction::Value() const {
  const Vec2 value(_x.RawValue(), _y.RawValue());
  // Two axes at full have a length of about 1.41, so (1, 1) becomes about (0.71, 0.71), while a
  // stick at (0.8, 0.6) stays as it is.
  const bool twoKeys = glm::abs(value) == Vec2(1);
  return twoKeys ? Normalized(value) : value;
}

const ButtonAction* ActionSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(_actions, name, &ButtonAction::Name);
  return found == _actions.end() ? nullptr : *found;
}

const Button& ActionSet::Resolve(const Binding& binding) const {
  if (_destroyed) return Button::None();
  if (const Key* key = std::get_if<Key>(&binding)) return Input::Keyboard().Get(*key);
  if (const Mouse* mouse = std::get_if<Mouse>(&binding)) return Input::Keyboard().Get(*mouse);
  return (device ? device : Input::ActiveDevice())->Get(std::get<Control>(binding));
}

}  // namespace engine
