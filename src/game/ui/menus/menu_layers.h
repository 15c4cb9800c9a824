#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/ui/elements/ui_element.h"
#include "game/ui/menus/title_screen.h"
#include "game/ui/menus/ui_panel_layer.h"

namespace engine {
class HorizontalLayout;
class LayoutElement;
}  // namespace engine

namespace game {

class zvViewLocationManager;

/// A menu that pages whatever its navigation says, starts again at its first page each time it opens, and fades
/// through its canvas group.
class zvUIMenuPanelLayer : public zvUIPanelLayer {
  ZV_TYPE(zvUIMenuPanelLayer, zvUIPanelLayer);

 public:
  Ref<LayoutElement> joltBug;  ///< Its width changes by one on each showing, which lays the menu out again.
  bool firstTimeBar = true;    ///< The first input step shows the selected page.

  void ShowLayer() override;
  void HideLayer() override;
  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
};

/// The pause menu.
class zvUIGameMenuLayer : public zvUIMenuPanelLayer {
  ZV_TYPE(zvUIGameMenuLayer, zvUIMenuPanelLayer);
};

/// The menu of the games and of the lockdown.
class zvUIVoverizGamesMenuLayer : public zvUIMenuPanelLayer {
  ZV_TYPE(zvUIVoverizGamesMenuLayer, zvUIMenuPanelLayer);
};

/// The menu of the character selection.
class zvUICharacterSelectMenuLayer : public zvUIMenuPanelLayer {
  ZV_TYPE(zvUICharacterSelectMenuLayer, zvUIMenuPanelLayer);
};

/// A kiosk's menu, given its player by the kiosk seat.
class zvUIKioskMenuLayer : public zvUIPanelLayer {
  ZV_TYPE(zvUIKioskMenuLayer, zvUIPanelLayer);

 public:
  bool firstTimeBar = true;

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
};

/// The party mode's menu, which never pages.
class zvUIPartyMenuLayer : public zvUIPanelLayer {
  ZV_TYPE(zvUIPartyMenuLayer, zvUIPanelLayer);

 public:
  void ProcessInput(const Ref<zvPlayer>& player) override;
};

/// The start menu, whose pages are reached from its grid, not by paging.
class zvUIStartGameMenuLayer : public zvUIPartyMenuLayer {
  ZV_TYPE(zvUIStartGameMenuLayer, zvUIPartyMenuLayer);

 public:
  void InitPanels() override;
};

/// The display settings and the disclaimer, the first screens after launch.
class zvUIStartSettingsLayer : public zvUIPanelLayer {
  ZV_TYPE(zvUIStartSettingsLayer, zvUIPanelLayer);
};

/// A choice of character during play, by pointer only.
class zvUISelectCharacterInGameLayer : public zvUIPanelLayer {
  ZV_TYPE(zvUISelectCharacterInGameLayer, zvUIPanelLayer);

 public:
  void ShowLayer() override;
  void HideLayer() override;
  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void ProcessInput(const Ref<zvPlayer>& /*player*/) override {}
};

/// Where the main menu's input goes. Only recorded.
ZV_ENUM(zvMenuFocus, NAV, PANEL);

class zvUIMainMenuLayer;

/// A page's button in the main menu's bar: a tap shows its page.
class zvMainMenuPanelNavigation : public zvUISelectableElement {
  ZV_TYPE(zvMainMenuPanelNavigation, zvUISelectableElement);

 public:
  Ref<Image> underline;
  Ref<zvUIPanel> panel;
  Ref<zvUIPanelLayer> panelLayer;
  Vec3 cameraTargetPosition;
  Vec3 cameraTargetRotation;
  bool animatingCamera = false;

  /// Lit while its page is shown.
  void UpdateDisplay();
  bool IsSelected() const { return selected(); }
  void ForceSelected();

 protected:
  void StateChange() override;
};

/// The front end's menu: a bar of pages, a camera shot for each, and a fade out to the chosen world.
class zvUIMainMenuLayer : public zvUIPanelLayer {
  ZV_TYPE(zvUIMainMenuLayer, zvUIPanelLayer);

 public:
  Ref<Rectangle> barContent;
  Ref<HorizontalLayout> barGroup;
  Ref<zvMainMenuPanelNavigation> menuButton;  ///< The template of a page's button.
  List<Ref<zvMainMenuPanelNavigation>> barElements;
  Ref<SceneObject> navLogo;
  bool useNavLogo = false;
  zvMenuFocus menuFocus = zvMenuFocus::PANEL;
  bool firstTimeBar = true;
  bool hasLeft = false;
  std::string destination;
  List<zvLoadingImageBlender> loadingScreens;
  float origionalColor = 0;
  bool checkingComplete = false;
  bool exitScene = false;  ///< Leaving: input is refused.
  Ref<zvViewLocationManager> viewManager;
  bool barCreated = false;

  zvStopWatch& exitTime() { return *_exitTime; }

  void InitPanels() override;
  void CreateBar();
  void UpdatePanelSelection() override;
  void SetSelectedPanelByName(std::string_view nameId) override;
  void UpdateBarDisplay();
  void UpdateViewCameraPosition();
  void ProcessInput(const Ref<zvPlayer>& player) override;
  /// Fades out, then loads the scene.
  void GoDestination(std::string_view scene);
  void ShowLayer() override;

 protected:
  void PhysicsStep() override;

 private:
  zvLazyStopWatch _exitTime;
};

}  // namespace game
