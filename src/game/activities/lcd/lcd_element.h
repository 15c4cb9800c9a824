#pragma once

#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game::zvArcade::LCD {

/// What a segment's look heads for.
ZV_ENUM(zvLCDState, ON, OFF, FLASH);

using zvLCDElementEvent = Event<>;

/// One segment of a handheld game's screen: it knows only whether it is on, and tells its looks when it is switched.
class zvLCDElement : public Component {
  ZV_TYPE(zvLCDElement, Component);

 public:
  zvLCDElementEvent onElementOn;      ///< Raised by every `SetOn`, also when it was on already.
  zvLCDElementEvent onElementOff;     ///< Raised by every `SetOff`.
  zvLCDElementEvent onElementUpdate;  ///< Raised by every `UpdateElement`: once a frame while its device runs.
  bool initialState = false;          ///< On or off after `Init`.
  bool activated = false;             ///< It is on. Written only through `SetOn` and `SetOff`.
  bool inited = false;

  void Init();
  virtual void Initialize();
  virtual void UpdateElement();
  virtual void SetOn();
  virtual void SetOff();
  virtual void Toggle();
};

/// The base of a segment's looks, on the segment's own object: it listens to the segment while it is enabled.
class zvLCDElementComponent : public Component {
  ZV_TYPE(zvLCDElementComponent, Component);

 public:
  Ref<zvLCDElement> element;  ///< Found on its own object when not set.
  bool listening = false;

  virtual void EndElement();
  virtual void StartElement();
  virtual void OnElementOn() {}
  virtual void OnElementOff() {}

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// Fades the segment's sprite towards its on or off opacity, one step of 0.1 a frame.
class zvLCDElementDisplay : public zvLCDElementComponent {
  ZV_TYPE(zvLCDElementDisplay, zvLCDElementComponent);

 public:
  static constexpr float kFadeStep = 0.1f;  ///< Opacity a frame.

  Ref<SpriteRenderer> spriteRenderer;  ///< Found on its own object when not set.
  float offAlpha = 0.1f;               ///< A dark segment still shows faintly.
  float onAlpha = 1;
  zvLCDState targetState = zvLCDState::OFF;
  bool updateChanges = false;  ///< A fade is under way.

  void StartElement() override;
  void EndElement() override;
  void OnElementOn() override;
  void OnElementOff() override;
  /// One fade step, while a fade is under way.
  void UpdateElement();
};

}  // namespace game::zvArcade::LCD
