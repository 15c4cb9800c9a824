#pragma once

#include "game/phone/os_base.h"
#include "game/phone/page_renderer.h"

namespace engine {
class Rectangle;
class LinearLayout;
}  // namespace engine

namespace game {

class zvvOS;

/// The base of every page widget: it reads its element and hands its action to the phone.
class zvOSPrefab : public zvOSBase {
  ZV_TYPE(zvOSPrefab, zvOSBase);

 public:
  Ref<Rectangle> rt;
  Ref<zvvOS> OS;
  Ref<zvOSPageRenderer> parentPage;

  virtual void SetRelatives(const List<Ref<zvOSPrefab>>& /*group*/) {}
  virtual void SetParentPage(const Ref<zvOSPageRenderer>& page) { parentPage = page; }
  virtual void SetSelectedOnPage(const Ref<IOSSelectable>& selectable);
  virtual void SetTargetOS(const Ref<zvvOS>& phone);
  /// Reads the element; the base reads only "x" and "y".
  virtual void SetData(const Value& element);
  /// Leaves the layout first, so that the page is laid out without it before it goes.
  virtual void DestroyPrefab();
  virtual Ref<zvPlayer> CheckPlayer(int number);

  Ref<Rectangle> GetRect();
  float GetYPosition();
  float GetHeight();

 protected:
  /// Splits "action" into the type and "actionData", and takes an "actionData" table over it.
  static void ReadAction(const Value& element, std::string& actionType, Value& actionData);
  /// Shows the icon "icon" of the collection "iconkey", when there are both.
  void ReadIcon(const Value& element, const Ref<Image>& image);
  /// Shows a description that is there and not empty; hides the line otherwise.
  static void ReadDescription(const Value& element, const Ref<Text>& description);
  static void ReadLayout(const Value& element, const Ref<LinearLayout>& layout);
  void PerformAction(const std::string& actionType, const Value& actionData);
};

/// A widget whose title, description and background each take one colour while it is selected and another while not.
class zvOSColouredPrefab : public zvOSPrefab {
  ZV_TYPE(zvOSColouredPrefab, zvOSPrefab);

 public:
  Ref<Image> bg;
  Color selectedTextColor = kBlack;
  Color unSelectedTextColor = kBlack;
  Color selectedDescriptionColor = kBlack;
  Color unSelectedDescriptionColor = kBlack;
  Color selectedBgColor = kWhite;
  Color unSelectedBgColor = kWhite;

 protected:
  void Paint(const Ref<Text>& title, const Ref<Text>& description, bool selected);
};

/// A row of a page: a title and a description on a background.
class zvOSRow : public zvOSColouredPrefab {
  ZV_TYPE(zvOSRow, zvOSColouredPrefab);

 public:
  Ref<Text> titleDisplay;
  Ref<Text> descriptionDisplay;

 protected:
  void Paint(bool selected) { zvOSColouredPrefab::Paint(titleDisplay, descriptionDisplay, selected); }
};

/// A row with a switch, which shows one sprite while it is on and another while it is off.
class zvOSSwitchRow : public zvOSRow {
  ZV_TYPE(zvOSSwitchRow, zvOSRow);

 public:
  Ref<Image> toggle;
  Ref<Sprite> onSprite;
  Ref<Sprite> offSprite;

 protected:
  void ShowSwitch(bool on);
};

/// A row that fires an action: a title, a description and an icon on a background, the texts in one colour and the
/// background in another, each by whether the row is selected.
class zvOSButtonRow : public zvOSPrefab {
  ZV_TYPE(zvOSButtonRow, zvOSPrefab);

 public:
  Ref<Text> titleDisplay;
  Ref<Text> descriptionDisplay;
  Ref<Image> bgImage;
  Color selectedTextColor = kBlack;
  Color unSelectedTextColor = kBlack;
  Color bgSelectedTextColor = kWhite;
  Color bgUnSelectedTextColor = kWhite;
  Ref<Image> icon;
  bool isOn = false;

  void SetOn();
  void SetOff();

 protected:
  /// A background that no layout sizes takes the element's "width" and "height".
  void ReadSize(const Value& element);
  /// The element's "color" and "selectedcolor" colour the texts.
  void ReadTextColours(const Value& element);
  virtual void Paint(bool selected);
};

/// A widget whose look is fixed in its template.
class zvOSEditablePrefab : public zvOSPrefab {
  ZV_TYPE(zvOSEditablePrefab, zvOSPrefab);

 public:
  bool isSelected = false;
};

/// A large text fixed in its template.
class zvOSVariableBigText : public zvOSPrefab {
  ZV_TYPE(zvOSVariableBigText, zvOSPrefab);
};

/// One frame's controls, as the home screen reads them.
class zvUIInput {
 public:
  virtual ~zvUIInput() = default;
  bool select = false;
  bool cancel = false;
  virtual void Reset() {
    select = false;
    cancel = false;
  }
};

/// The home screen's controls: also a step on each axis.
class zvAppPageInput : public zvUIInput {
 public:
  int navX = 0;
  int navY = 0;
  /// Clears the steps only.
  void Reset() override {
    navX = 0;
    navY = 0;
  }
};

}  // namespace game
