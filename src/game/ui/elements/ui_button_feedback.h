#pragma once

#include "engine/canvas/image.h"
#include "game/prelude.h"
#include "game/ui/elements/ui_element.h"

namespace game {

/// `current` after one frame of the interface's colour fade, which takes a third of a second at the most.
Color ApproachColor(Color current, Color target);

/// The sounds of the element on its object.
class zvUIButtonSound : public Component {
  ZV_TYPE(zvUIButtonSound, Component);

 public:
  Ref<AudioClip> hoverSound;
  Ref<AudioClip> clickSound;
  Ref<zvTouchUIElement> touchUIElement;

  virtual void OnButtonReleased();

 protected:
  void Started() override;

 private:
  void OnStateChange(const Ref<zvUISelectableElement>& element);
};

/// Tints a graphic by the state of the element on its object.
class zvUIButtonVisual : public Component {
  ZV_TYPE(zvUIButtonVisual, Component);

 public:
  Ref<Image> targetGraphic;
  Color idleColor;
  Color selectedColor;
  Color pressedColor;
  Color lockedColor;

 protected:
  void Started() override;
  void Frame() override;

 private:
  void OnStateChange(const Ref<zvUISelectableElement>& element);

  std::optional<Color> _destinationColor;
};

/// Plays a state of the animator on its object for each state of the element there.
class zvUIButtonVisualAnimated : public Component {
  ZV_TYPE(zvUIButtonVisualAnimated, Component);

 public:
  std::string idleAnimation;
  std::string selectedAnimation;
  std::string pressedAnimation;
  std::string lockedAnimation;

 protected:
  void Started() override;

 private:
  void OnStateChange(const Ref<zvUISelectableElement>& element);
};

}  // namespace game
