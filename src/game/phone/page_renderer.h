#pragma once

#include "game/prelude.h"

namespace engine {
class Font;
class Image;
class Rectangle;
class VerticalLayout;
}  // namespace engine

namespace game {

class zvOSPageRenderer;
class zvOSPrefab;
class zvPlayer;
class zvvOS;

/// A widget that the page can highlight and hand the controls to.
class IOSSelectable {
 public:
  virtual ~IOSSelectable() = default;
  virtual void SetSelected() = 0;
  virtual void SetUnselected() = 0;
  virtual void UpdateControls(const Ref<zvPlayer>& player) = 0;
  virtual void SetParentPage(const Ref<zvOSPageRenderer>& page) = 0;
};

/// A widget that shows a saved value and refreshes it whenever the page opens.
class IOSVariable {
 public:
  virtual ~IOSVariable() = default;
  virtual void SyncVariable() = 0;
  virtual void SetPlayerController(int playerNum) = 0;
};

/// Draws lists of page elements and keeps the page's selection.
class zvOSPageRenderer : public Component {
  ZV_TYPE(zvOSPageRenderer, Component);

 public:
  static constexpr float kFrozenCalm = 0.3f;  ///< Seconds after a freeze or thaw in which input is ignored.

  Ref<zvvOS> OS;
  Ref<Font> font;
  List<Ref<IOSSelectable>> selectables;
  int currentSelection = 0;
  bool isPlayerUnique = false;
  float moveInterval = 0.3f;
  float lastMove = 0;
  bool useAxisNav = false;
  float frozenTime = 0;

  bool frozen() const { return _frozen; }
  void SetFrozen(bool frozen);

  virtual void UpdateView(Ref<zvPlayer> /*player*/) {}
  virtual void UpdateControls(Ref<zvPlayer> /*player*/) {}
  virtual void WipeDisplay(const Ref<SceneObject>& parent);
  virtual void SyncVariables();
  virtual void SetCurrentSelection(const Ref<IOSSelectable>& selectable);
  virtual void CheckSelectables(const Ref<zvPlayer>& player);
  virtual void DrawElements(const Value& elements, const Ref<SceneObject>& target) {
    DrawElements(elements, target, true);
  }
  virtual void DrawElements(const Value& elements, const Ref<SceneObject>& target, bool seekSelectables);
  virtual Ref<zvOSPrefab> AddPrefabElement(const Value& element, const Ref<SceneObject>& target);
  virtual void AddImageElement(const Value& element, const Ref<SceneObject>& target);
  /// The unlocked costumes, then accessories, of the two older kinds, four to a row.
  void DrawCostumes(const Ref<SceneObject>& target);
  virtual void AddIconSpritelement(const Value& element, const Ref<SceneObject>& target, const Ref<Sprite>& sprite);
  virtual void AddIconImageElement(const Value& element, const Ref<SceneObject>& target);
  virtual void AddTextElement(const Value& element, const Ref<SceneObject>& target);

  /// Whether the player's input may reach the page now.
  bool IsCalm() const;

 protected:
  void GatherSelectables();
  void DrawSpawnPoints(const Value& element, const Ref<SceneObject>& target);
  void DrawMessages(const Value& element, const Ref<SceneObject>& target);
  void DrawExpressions(const Value& element, const Ref<SceneObject>& target);
  void DrawTrophies(const std::string& systemdata, const Ref<SceneObject>& target);

 private:
  bool _frozen = false;
};

/// The renderer of an ordinary page: a header, a body that scrolls, and a footer.
class zvOSWebPagePageRenderer : public zvOSPageRenderer {
  ZV_TYPE(zvOSWebPagePageRenderer, zvOSPageRenderer);

 public:
  static constexpr float kScrollSpeed = 500;     ///< Canvas units a second at full stick.
  static constexpr float kStatusBarHeight = 24;  ///< Room left above the header for the status bar.
  static constexpr float kSelectableSlack = 10;  ///< How far past its end a selectable page may scroll.

  Value page;
  Ref<Rectangle> screenHolder;
  Ref<Rectangle> pageHolder;
  Ref<VerticalLayout> pageVerticalLayoutGroup;
  Ref<Rectangle> footerHolder;
  Ref<VerticalLayout> footerVerticalLayoutGroup;
  Ref<Image> bgPanel;
  Ref<Image> headerBgPanel;
  Ref<VerticalLayout> headerVerticalLayoutGroup;
  Ref<Rectangle> titleHolder;
  float offsetPageScroll = 0;
  bool canScroll = true;
  bool scrollSelectable = false;
  Ref<SceneObject> scrollBar;
  std::string parentPage = "homepage";
  bool canExit = true;
  bool pageDrawn = false;
  bool forceRedraw = false;
  bool showStatusBar = true;
  bool appIsListening = false;

  void RenderApp(const Value& data);
  void UpdateDimensions();
  void WipePage();
  void WipeHeader();
  void WipeFooter();
  virtual void DrawPage();
  void StartInteractivity();
  void EndInteractivity();
  void SyncHeaderVariables();
  void UpdateView(Ref<zvPlayer> player) override;
  void UpdateControls(Ref<zvPlayer> player) override;

 private:
  void ApplySection(const Value& section, const Ref<VerticalLayout>& layout);
  void KeepSelectionInView(float screen);
  /// A page that is woken again starts over at its first row and its top.
  void OpenOnFirstRow();

  int _followedSelection = 0;
};

/// The clock and battery along the top of the phone's screen.
class zvOSStatusBar : public Component {
  ZV_TYPE(zvOSStatusBar, Component);

 public:
  bool isUpdating = false;
  Ref<Text> tTime;
  Ref<Text> tPercent;
  Ref<Image> iBattery;
  List<Ref<Sprite>> batteryImages;
  Ref<zvvOS> OS;

  void ShowBar();
  void HideBar();
  void UpdateDisplay();
  void UpdateTime();
  void UpdateNetwork() {}
  void UpdateBattery();

 private:
  Routine KeepUpdating();
};

/// Reads the colour of a page element: "r", "g", "b" and "a" from 0 to 255. Empty unless all four are there.
std::optional<Color> ReadPhoneColor(const Value& table);
/// A number of a page element, written as a number or as a text that holds one.
std::optional<double> ReadPhoneNumber(const Value& value);
/// A whole number of a page element, rounded half to even.
std::optional<int> ReadPhoneInt(const Value& value);
/// Moves a rectangle to its element's "x" and "y", each only where the element gives it.
void PlaceAtPhonePosition(Rectangle& rect, const Value& element);
/// Gives a rectangle its element's "width" and "height", each only where the element gives it.
void SizeToPhoneSize(Rectangle& rect, const Value& element);

}  // namespace game
