#pragma once

#include "game/core/objects/interaction_focus.h"
#include "game/prelude.h"

namespace game {

/// Something in the world that is turned on and off; whatever reacts to it listens to its two events.
class zvSwitch : public zvInteractionFocus {
  ZV_TYPE(zvSwitch, zvInteractionFocus);

 public:
  Event<> onSwitchOn;
  Event<> onSwitchOff;
  Ref<SceneObject> overrideFocus;  ///< Stands for the switch in the interaction scan.
  bool hasFocusOverride = false;
  bool initialState = true;

  bool activated() const { return _activated; }
  Vec3 position() override;
  void SelectObject(const Ref<zvAvatar>& avatar) override;

  /// Each raises its event before the state changes, so a listener still reads the previous one; neither checks it.
  virtual void SetOn();
  virtual void SetOff();
  virtual void Toggle();

 protected:
  /// Applies the initial state, which raises its event once.
  void Init() override;

  bool _activated = false;
};

/// Listens to a switch, by default the one on its own object, while it is enabled.
class zvSwitchComponent : public Component {
  ZV_TYPE(zvSwitchComponent, Component);

 public:
  Ref<zvSwitch> _switch;
  bool listening = false;

  virtual void StartSwitch();
  virtual void EndSwitch();
  virtual void OnSwitchOn() {}
  virtual void OnSwitchOff() {}

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// Marks the visible part of a switch.
class zvVisualSwitch : public Component {
  ZV_TYPE(zvVisualSwitch, Component);
};

}  // namespace game
