/*
 * Pairs an icon that reports touches with the launcher that lays icons out and highlights one. An
 * icon passes touches to its appPage: beginning, holding or hovering selects it, and completing
 * launches it. The launcher keeps the selection as a page, column and row rather than as an icon,
 * so the lists must match what is on screen.
 */
#pragma once

#include "game/phone/widgets/os_prefab.h"

namespace game {

class zvOSAppPageRenderer;
struct zvUIvAppDefinition;

/// An application's icon on the home screen.
class zvvOSAppIcon : public zvOSBase {
  ZV_TYPE(zvvOSAppIcon, zvOSBase);

 public:
  Ref<Image> appIcon;
  Ref<Text> appTitle;
  Ref<Rectangle> rectTransform;
  std::string appId = "404";
  // The row and column within its own page or the dock, written by DrawIconGrid.
  int currentRow = 0;
  int currentCol = 0;
  Ref<zvOSAppPageRenderer> appPage;

  void SetAppPage(const Ref<zvOSAppPageRenderer>& page) { appPage = page; }
  void RenderIcon(const Ref<Sprite>& sprite, const std::string& title);
  Vec2 GetPos();
  Ref<Rectangle> GetRect();

  void ButtonComplete(const zvTouchInstance& touch) override;
  void ButtonBegin(const zvTouchInstance& touch) override;
  void ButtonHeld(const zvTouchInstance& touch) override { ButtonBegin(touch); }
  void ButtonOver(const zvTouchInstance& touch) override { ButtonBegin(touch); }
};

/// The phone's launcher: pages of application icons and a dock below them.
class zvOSAppPageRenderer : public Component {
  ZV_TYPE(zvOSAppPageRenderer, Component);

 public:
  static constexpr Vec2 kPageOrigin{7, -180};
  static constexpr Vec2 kDockOrigin{7, -755};
  static constexpr Vec2 kHiliteOffset{-5, -5};
  static constexpr float kPhoneWidth = 450;  ///< The highlight slides by this, whatever the screen measures.
  static constexpr float kFrozenCalm = 0.3f;

  Ref<SceneObject> iconPrefab;
  Ref<Rectangle> hilite;
  Ref<zvvOS> OS;
  Value appProfile;
  float marginX = 10;
  float marginY = 10;
  float iconWidth = 10;
  float iconHeight = 10;
  float xGap = 0;
  float yGap = 0;
  int currentPage = 0;
  int currentCol = 0;
  int currentRow = 0;
  // Indexed by page, then row, then column.
  List<List<List<Ref<zvvOSAppIcon>>>> pageList;
  List<Ref<zvvOSAppIcon>> dockList;
  Ref<Rectangle> dockHolder;
  Ref<Rectangle> pageHolder;
  bool useDock = true;
  // The row number that stands for the dock; smaller numbers are rows of the page.
  int dockRow = 3;
  int maxRows = 3;
  int maxCols = 3;
  bool pageDrawn = false;
  // Icons by application id, kept so that a redraw moves them instead of making new ones.
  OrderedMap<std::string, Ref<zvvOSAppIcon>> createdApplications;
  zvAppPageInput inputState;
  // Starting below zero keeps the calm of 0.3 s from holding back input at clock zero: 0 - (-1) is
  // 1.
  float frozenTime = -1;
  bool appIsListening = false;

  bool frozen() const { return _frozen; }
  void SetFrozen(bool frozen);

  void RenderApp(const Value& data);
  void UpdateControls(Ref<zvPlayer> player);
  void UpdateView(Ref<zvPlayer> /*player*/) {}
  void SubmitAction(const std::string& appId);
  void SetSelectedIcon(const Ref<zvvOSAppIcon>& icon);
  Ref<zvvOSAppIcon> GetSelectedItem() const;
  // Stops listening but leaves the icons and lists in place for the next RenderApp.
  void WipePage() { EndInteractivity(); }
  void StartInteractivity();
  void EndInteractivity();
  bool CheckAppIsLocked(const zvUIvAppDefinition& definition) const;
  void MoveHilite(int dx, int dy);

 protected:
  void Created() override { inputState.Reset(); }

 private:
  bool DrawIcons();
  List<Ref<zvvOSAppIcon>> DrawIconGrid(Vec2 origin, const List<zvUIvAppDefinition>& definitions,
                                       const Ref<Rectangle>& holder);
  void PlaceHilite();
  bool OnDock() const { return currentRow == dockRow; }

  bool _frozen = false;
};

}  // namespace game
