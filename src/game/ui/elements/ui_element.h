#pragma once

#include "engine/canvas/rectangle.h"
#include "game/prelude.h"

namespace game {

class zvPlayer;
class zvTouchUIElement;
struct zvTouchInstance;

/// A labelled row of a panel.
class zvUIElement : public Component {
  ZV_TYPE(zvUIElement, Component);

 public:
  Ref<Text> label;
  bool inited = false;

  /// Runs `Initialize` the first time only.
  void Init();
  /// Squares it up under a new parent.
  void Reset() { ResetRectTransform(Rectangle::Of(Owner())); }
  virtual void SetLabel(std::string_view title);

 protected:
  virtual void Initialize() {}
  virtual void ResetRectTransform(const Ref<Rectangle>& rectangle);
};

/// A heading between rows.
class zvUIHorizontalTitle : public zvUIElement {
  ZV_TYPE(zvUIHorizontalTitle, zvUIElement);

 protected:
  void ResetRectTransform(const Ref<Rectangle>& rectangle) override;
};

ZV_ENUM(zvSelectableState, IDLE, SELECTED, LOCKED, PRESSED);

/// A row that a panel can focus and a finger can press.
class zvUISelectableElement : public zvUIElement {
  ZV_TYPE(zvUISelectableElement, zvUIElement);

 public:
  Event<Ref<zvUISelectableElement>> OnStateChange;
  Event<Ref<zvUISelectableElement>> OnSwitchFocus;  ///< Asks its panel for the focus.
  Event<Ref<zvUISelectableElement>> OnUpdateValue;
  bool forceStateOnly = false;  ///< Focus and held or lifted fingers leave its state alone.
  Ref<zvTouchUIElement> touchUIElement;
  /// Optional; shown while its panel's focus rests on it. A row whose state shows something else, such as the tier
  /// that is chosen, still shows where the focus is.
  Ref<SceneObject> focusMark;

  /// The key by which its owner knows it.
  virtual const std::string& save_id() const { return _save_id; }
  virtual void SetSaveId(std::string_view id) { _save_id = id; }
  zvSelectableState selectableState() const { return _selectableState; }
  void SetSelectableState(zvSelectableState state);
  /// Whether it has the focus.
  virtual bool selected() const { return _selected; }
  virtual void SetSelected(bool isSelected);
  /// Sets focus and state whatever they are, and always announces it.
  virtual void ForceSelectedState(bool isSelected);
  void ShowFocus(bool hasFocus);

  /// Called in each input step of its panel while it has the focus.
  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}

  virtual void OnButtonOver();
  virtual void OnButtonHeld(const zvTouchInstance& touch);
  virtual void OnButtonBegin() { SetSelectableState(zvSelectableState::PRESSED); }
  virtual void OnButtonReleased();

 protected:
  void Initialize() override;
  virtual void StateChange() { OnStateChange(this); }
  virtual void UpdateSelectedValue(bool isSelected);

 private:
  void Rest() { SetSelectableState(_selected ? zvSelectableState::SELECTED : zvSelectableState::IDLE); }

  std::string _save_id;
  zvSelectableState _selectableState = zvSelectableState::IDLE;
  bool _selected = false;
};

}  // namespace game
