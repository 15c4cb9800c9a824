#pragma once

#include "game/phone/widgets/os_prefab.h"

namespace game {

class zvOSIconGridButtonItem;

/// One row of icon items with one chosen item; the rows of one list act as one grid.
class zvOSGridButton : public zvOSButtonRow, public IOSSelectable {
  ZV_TYPE(zvOSGridButton, zvOSButtonRow);

 public:
  List<Ref<zvOSGridButton>> myGroup;
  std::string actionType = "null";
  Value actionData = Value::MakeTable();
  int selectedItem = 0;
  Ref<SceneObject> gridButton;  ///< The item template.
  int buttonCount = 2;
  int activeButtons = 0;
  List<Ref<zvOSIconGridButtonItem>> gridItems;
  Ref<Rectangle> rowParent;
  float moveInterval = 0.3f;
  float lastMove = 0;

  void SetData(const Value& element) override;
  void SetRelatives(const List<Ref<zvOSPrefab>>& group) override;
  void SetSelected() override;
  void SetUnselected() override;
  void UpdateControls(const Ref<zvPlayer>& player) override;
  void SetParentPage(const Ref<zvOSPageRenderer>& page) override { zvOSPrefab::SetParentPage(page); }
  void RenderSelection();
  void ClearGroup();
  void DeselectAll();
  void SetSelectedItem(int index);
  int GetSelectedItem() const { return selectedItem; }
  void HilightSelection();
  void HilightSelection(int index);
  void PerformAction() { zvOSPrefab::PerformAction(actionType, actionData); }
  void SetOn();
  void SetOff();
};

/// One item of a grid button's row.
class zvOSIconGridButtonItem : public zvOSPrefab {
  ZV_TYPE(zvOSIconGridButtonItem, zvOSPrefab);

 public:
  Ref<zvOSGridButton> parentButton;
  Color selectedColor = kWhite;
  Color unSelectedColor = kWhite;
  Color chosenSelectedColor = kWhite;
  Ref<Image> icon;
  Ref<Image> bgImage;
  std::string title;
  std::string description;
  std::string actionType;
  Value actionData = Value::MakeTable();
  int selectionId = 0;
  bool flexibleWidth = false;  ///< The touch box follows the item's width.
  Ref<BoxCollider> col;

  void Fill(const Value& item);
  void Choose();
  void SetSelected();
  void SetChosen();
  void ForceUnSelected();
  void SetUnselected();
  void HideSprite();
  void SetSprite(const Ref<Sprite>& sprite);
  void ButtonBegin(const zvTouchInstance& touch) override;
  /// The touch box follows the item's width.
  void UpdateWidth();

 protected:
  void LateFrame() override;
};

}  // namespace game
