#pragma once

#include "engine/canvas/image.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/ui/elements/ui_element.h"

namespace game {

/// A button for fingers only, such as the arrow of a selector.
class zvUIButtonElement : public zvUISelectableElement {
  ZV_TYPE(zvUIButtonElement, zvUISelectableElement);

 public:
  Event<> OnPress;

  void OnButtonReleased() override;

 protected:
  void Enabled() override { Init(); }
};

/// A row that is pressed by a tap, or by Submit while it has the focus.
class zvUIHorizontalButton : public zvUISelectableElement {
  ZV_TYPE(zvUIHorizontalButton, zvUISelectableElement);

 public:
  Event<std::string> OnPress;  ///< With its `save_id`.
  Ref<Image> image;
  Ref<Text> description;

  void SetDescription(std::string_view text);
  void SetSprite(const Ref<Sprite>& sprite);
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnButtonReleased() override;
};

/// A button that fires on a tap, or when its action has been held until its gauge is full.
class zvUIHoldButton : public zvUISelectableElement {
  ZV_TYPE(zvUIHoldButton, zvUISelectableElement);

 public:
  Event<Ref<zvUIHoldButton>> OnButtonPressed;
  Ref<Image> buttonImage;
  Ref<Sprite> buttonSprite;
  Ref<Image> buttonHilite;         ///< The gauge.
  float activateHoldTime = 3;      ///< Real seconds; at 0 a press is enough.
  std::string inputType = "Back";  ///< "Back" for Stand, or "Menu".

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnButtonOver() override;
  void OnButtonReleased() override;

 protected:
  void Initialize() override;

 private:
  /// Answers how full the gauge is, from 0 to 1.
  float FollowHold(bool held, bool pressed);

  zvLazyStopWatch _rollTime;
  zvLazyStopWatch _holdTime;
  bool _isHeld = false;
  bool _buttonReset = false;  ///< Its actions have been at rest once, so a hold is meant for this button.
};

/// Raises an event when tapped; it has no states and takes no focus.
class zvUISimpleButton : public Component {
  ZV_TYPE(zvUISimpleButton, Component);

 public:
  Event<> OnPress;
  Ref<zvTouchUIElement> touchUIElement;  ///< When empty, the first at or below this object.

  virtual void OnButtonReleased() { OnPress(); }

 protected:
  void Started() override;
};

}  // namespace game
