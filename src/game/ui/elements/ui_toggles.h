#pragma once

#include "game/prelude.h"
#include "game/ui/elements/ui_element.h"

namespace game {

/// A switch, shown by the animator on its object.
class zvUIToggle : public Component {
  ZV_TYPE(zvUIToggle, Component);

 public:
  bool isOn = false;
  Event<> onEvent;
  Event<> offEvent;
  std::string onTransition = "Switch On";
  std::string offTransition = "Switch Off";

  void Init() { ForceState(isOn); }
  void AnimateSwitch() { ForceState(!isOn); }
  /// Raises the event even if nothing changes.
  void ForceState(bool on);
  /// Submit, left and right all flip it.
  void ProcessInput(const Ref<zvPlayer>& player);
};

/// A row with a switch. Its template binds the switch's events to `SetOn` and `SetOff`.
class zvUIHorizontalToggle : public zvUISelectableElement {
  ZV_TYPE(zvUIHorizontalToggle, zvUISelectableElement);

 public:
  Event<bool, Ref<zvUISelectableElement>> OnUpdateSelection;
  Ref<zvUIToggle> toggle;

  void SetToggleState(bool on);
  void SetOn() { OnUpdateSelection(true, this); }
  void SetOff() { OnUpdateSelection(false, this); }
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnButtonReleased() override;
};

}  // namespace game
