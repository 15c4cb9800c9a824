#pragma once

#include "game/prelude.h"
#include "game/ui/elements/ui_selectors.h"
#include "game/ui/elements/ui_sliders.h"
#include "game/ui/elements/ui_toggles.h"

namespace game {

class zvUIPanelLayer;

/// One page of a menu: a column of rows, one of which has the focus.
class zvUIPanel : public Component {
  ZV_TYPE(zvUIPanel, Component);

 public:
  std::string panelID;
  std::string displayName = "VOVERIZ";
  Ref<Rectangle> contentParent;  ///< Where new rows go; when empty, the panel itself.
  int selectedElement = -1;      ///< The row with the focus, or -1.

  Ref<CanvasGroup> canvasGroup;
  List<Ref<zvUISelectableElement>> selectableElements;  ///< In the order of the focus, from the top.
  Ref<zvUIPanelLayer> panelLayer;
  int selectionId = -1;    ///< Its place in that layer.
  int displayStatus = -1;  ///< 1 when shown, 0 when hidden, and -1 before either.

  /// Runs `Initialize` the first time only.
  void Init();
  bool inFocus() const { return displayStatus == 1; }
  void SetInFocus(bool focused);
  virtual void ShowPanel();
  virtual void HidePanel();
  virtual void ResetPanel() {}

  virtual void AddSelectableElement(const Ref<zvUISelectableElement>& element);
  // A hidden row stays in the list, and the focus passes over it.
  virtual void ShowSelectableElement(const Ref<zvUISelectableElement>& element);
  virtual void HideSelectableElement(const Ref<zvUISelectableElement>& element);
  virtual void OnForceFocus(const Ref<zvUISelectableElement>& element);

  /// Moves the focus up or down, then does `UpdateSelectedElementInput`.
  virtual void ProcessInput(const Ref<zvPlayer>& player);
  /// Tells every row whether it has the focus, and hands the input to the one that does.
  void UpdateSelectedElementInput(const Ref<zvPlayer>& player);

  // Each answers a labelled copy of the template, under `parentRect` or else `contentParent`. It takes the focus only
  // after `AddSelectableElement`.
  Ref<zvUIHorizontalButton> DressButton(const Ref<zvUIHorizontalButton>& original, std::string_view title,
                                        std::string_view save_id, const Ref<Rectangle>& parentRect = nullptr);
  Ref<zvUIHorizontalToggle> DressToggle(const Ref<zvUIHorizontalToggle>& original, std::string_view title,
                                        std::string_view save_id, const Ref<Rectangle>& parentRect = nullptr);
  Ref<zvUIHorizontalSlider> DressSlider(const Ref<zvUIHorizontalSlider>& original, std::string_view title,
                                        std::string_view save_id, const Ref<Rectangle>& parentRect = nullptr);
  Ref<zvUIHorizontalSelection> DressSelector(const Ref<zvUIHorizontalSelection>& original, std::string_view title,
                                             const List<vSelectionDisplayData>& choices, std::string_view save_id,
                                             const Ref<Rectangle>& parentRect = nullptr);
  Ref<zvUIHorizontalTitle> DressTitle(const Ref<zvUIHorizontalTitle>& original, std::string_view title,
                                      const Ref<Rectangle>& parentRect = nullptr);

 protected:
  virtual void Initialize();
  // Told of changes in dressed rows, which are known by their `save_id`.
  virtual void OnChangeSliderValue(int /*value*/, const Ref<zvUISelectableElement>& /*element*/) {}
  virtual void OnChangeSelectorValue(const Ref<zvUISelectableElement>& /*element*/) {}
  virtual void OnUpdateToggle(bool /*value*/, const Ref<zvUISelectableElement>& /*element*/) {}

  bool inited = false;

 private:
  template <class Row>
  Ref<Row> Dress(const Ref<Row>& original, std::string_view title, const Ref<Rectangle>& parentRect);
  void MoveFocus(int direction);
  void MarkFocus();
};

/// A panel with a way back to the start menu.
class zvUIMenuGamePanel : public zvUIPanel {
  ZV_TYPE(zvUIMenuGamePanel, zvUIPanel);

 public:
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ReturnToMenu();

 protected:
  void Initialize() override;

  Ref<zvUIHorizontalButton> _return;
};

}  // namespace game
