#pragma once

#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_navigation.h"

namespace engine {
class GridLayout;
class Rectangle;
}  // namespace engine

namespace game {

class zvItemUIElement;
class zvLibraryFile;

/// A picker that shows catalogue files as a grid of cells: the player's navigation moves a selection through it (at
/// once on a button, repeating faster on a held stick), pages turn with the page actions or by running past a row's
/// end, a touch selects a cell, and the grid scrolls to keep the selection in view.
class zvUIItemSelectionLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIItemSelectionLayer, zvUICameraLayer);

 public:
  static constexpr float kRepeatMin = 0.1f;            ///< Seconds between repeats of a held stick, at the fastest.
  static constexpr float kRepeatMax = 0.6f;            ///< Seconds before the first repeat.
  static constexpr float kRepeatDepreciation = 0.13f;  ///< Seconds that each repeat takes off the next.

  Ref<Rectangle> parentRect;       ///< The grid's content: cells hang here, and it moves to scroll.
  Ref<SceneObject> itemElement;    ///< The cell template of pickers that make their cells from it.
  Ref<SceneObject> spacerElement;  ///< Not used.
  int cols = 6;
  bool useSpacer = false;            ///< Not used.
  List<Ref<zvItemUIElement>> items;  ///< In grid order.
  zvUINavInput input;
  zvUINavigationHelper itemNavigationHelper;
  zvUINavigationHelper pageNavigationHelper;
  int selectedItem = 0;
  int currentPage = 0;
  float currentScrollTarget = 0;    ///< Anchored height that the content moves toward.
  int maximumScrollRows = 10;       ///< Not used.
  Vec3 startAnchor{0};              ///< The content's anchored place when the grid was made.
  bool autoPageNavigation = false;  ///< Page by running past a row's end, not with the page actions.
  std::optional<List<Ref<zvLibraryFile>>> currentDisplayList;
  Ref<GridLayout> gridGroup;
  Ref<GridLayout> navGridGroup;  ///< A row of navigation cells sized with the grid.
  float gridMin = 75;            ///< Smallest cell edge.
  float gridMax = 150;           ///< Largest cell edge.

  bool requireInput() const override { return true; }
  void Refresh() override {}
  void ShowLayer() override;
  void HideLayer() override;

  virtual void CreateUI();
  virtual void RenderUI() {}
  /// A grid of those files whose type is exactly `type`.
  virtual void RenderDisplayList(const List<Ref<zvLibraryFile>>& files, const Type& type);
  virtual Ref<SceneObject> MakeUIElementObject(const Ref<zvLibraryFile>& file);
  virtual void WipeExisting();
  virtual void SetSelectionState(const Ref<zvItemUIElement>& element, bool selected, bool forceAnimation);
  /// A touch began on that cell.
  virtual void SetSelectedItem(const Ref<zvItemUIElement>& element);
  virtual void SetFocusItem(const Ref<zvItemUIElement>& element);
  virtual void UpdateSelected(int newSelected, bool forceAnimation);
  virtual void ResolvePage();
  virtual void UpdateSelectedPage(int /*page*/) {}

  int ClampSelection(int index) const;
  static int ClampPageSelection(int index) { return std::max(index, 0); }
  void UpdateNavigationInput(const Ref<zvPlayer>& player);
  void ResolveSelectedItem();

 protected:
  void Initialize() override;
  void UpdateDisplay() override;

 private:
  struct Row {
    int row = 0;
    int length = 0;
  };
  /// The row that a step of `rows` from the selection lands in, clamped to the grid, and its length.
  Row TargetRow(int rows) const;
  void Scroll();
};

}  // namespace game
