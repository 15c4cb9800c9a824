#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/ui/elements/ui_panel.h"
#include "game/ui/ui_camera_layer.h"

namespace engine {
class Image;
}

namespace game {

/// A picture that fades in while a screen is left.
struct zvLoadingImageBlender {
  ZV_STRUCT(zvLoadingImageBlender);
  Ref<SceneObject> _parent;  ///< Switched on while it fades.
  Ref<Image> im;
  float startBlend = 0;
  float endBlend = 1;

  /// Back to the start, hidden.
  void Rewind() const;
  /// Shown, at the alpha of `seconds` into a fade.
  void Blend(float seconds) const;
};

/// The title: after a second, any button or touch writes the first settings and opens the start menu.
class zvUIStartScreenLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIStartScreenLayer, zvUICameraLayer);

 public:
  bool exitScene = false;  ///< A button or touch has been taken.
  bool hasLeft = false;    ///< The fade has run its course.
  std::string menuDestination = "V2_MainMenu";
  float launchTime = 0;
  std::string destination;  ///< Only recorded.
  List<zvLoadingImageBlender> loadingScreens;
  float origionalColor = 0;
  bool checkingComplete = false;
  List<Ref<SceneObject>> activateOnReady;    ///< Shown once it listens.
  List<Ref<SceneObject>> deactivateOnReady;  ///< Shown until it listens.
  bool isListeningForInput = false;

  zvStopWatch& exitTime() { return *_exitTime; }

  bool requireInput() const override { return true; }
  void ShowLayer() override;
  void ExitMenu(std::string_view control);
  void ExitScene();

 protected:
  void PhysicsStep() override;
  void UpdateInteraction() override;
  void Disabled() override;

 private:
  void OnAnyButton();

  zvLazyStopWatch _exitTime;
};

/// One row: "Got It :)", which goes on to the title.
class zvUIDisclaimerPanel : public zvUIPanel {
  ZV_TYPE(zvUIDisclaimerPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalButton> _submit;

  void ShowPanel() override;
  virtual void Continue(const std::string& saveId);

 protected:
  void Initialize() override;
  virtual std::string_view label() const { return "Got It :)"; }
};

/// One row that quits the game.
class zvUIExitPanel : public zvUIDisclaimerPanel {
  ZV_TYPE(zvUIExitPanel, zvUIDisclaimerPanel);

 public:
  void Continue(const std::string& saveId) override;

 protected:
  std::string_view label() const override { return "QUIT THE GAME"; }
};

/// A row of the about page that opens a web page.
struct zvInfoButtonLink {
  ZV_STRUCT(zvInfoButtonLink);
  std::string title;
  Ref<Sprite> display;
  std::string link;
  Ref<zvUIHorizontalButton> button;  ///< A row of the panel already.
};

/// About the game, with links.
class zvUIAboutPanel : public zvUIMenuGamePanel {
  ZV_TYPE(zvUIAboutPanel, zvUIMenuGamePanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  List<zvInfoButtonLink> linkButtons;
  Ref<zvUIHorizontalButton> _submit;

  void ShowPanel() override;
  void Continue(const std::string& saveId);

 protected:
  void Initialize() override;
};

}  // namespace game
