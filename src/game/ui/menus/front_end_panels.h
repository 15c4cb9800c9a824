#pragma once

#include "game/core/scenes/scene_load_set.h"
#include "game/prelude.h"
#include "game/ui/elements/ui_panel.h"

namespace game {

/// Whether the build holds the scene, with a log line when it does not. A choice that leads nowhere keeps its panel, so
/// the player can choose again.
bool CanLeaveFor(std::string_view scene);

class zvUIMainMenuLayer;

/// The start menu's four choices in a two by two grid, reached by pointing the stick.
class zvUIStartGameMenuGridPanel : public zvUIPanel {
  ZV_TYPE(zvUIStartGameMenuGridPanel, zvUIPanel);

 public:
  // The templates and cells of the grid are laid out by scene data.
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalToggle> hToggle;
  Ref<Rectangle> topLeft, topRight, bottomLeft, bottomRight;
  Ref<zvUIHorizontalButton> topLeftButton;
  Ref<zvUIHorizontalButton> topRightButton;
  Ref<zvUIHorizontalButton> bottomLeftButton;
  Ref<zvUIHorizontalButton> bottomRightButton;
  Ref<zvUIHorizontalButton> _goToMenu;
  Ref<zvUIHorizontalButton> _bail;
  Ref<zvUIHorizontalButton> _playGame;
  Ref<zvPlayer> targetPlayer;

  void ResetPanel() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;

  void PlayGame(const std::string& saveId);
  void PartyMode(const std::string& saveId);
  void Settings(const std::string& saveId);
  void AboutGame(const std::string& saveId);
  void GoToMenu(const std::string& saveId);
  void CharacterSelect(const std::string& saveId);
  void Bail(const std::string& saveId);

 protected:
  void Initialize() override;

 private:
  void StepGrid(const Ref<zvPlayer>& player);
};

/// Into the town, by touch or by controller.
class zvUIPlayGamePanel : public zvUIMenuGamePanel {
  ZV_TYPE(zvUIPlayGamePanel, zvUIMenuGamePanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalButton> _playTouch;
  Ref<zvUIHorizontalButton> _playController;

  void ShowPanel() override;
  void PlayTouch(const std::string& saveId);
  void PlayController(const std::string& saveId);

 protected:
  void Initialize() override;

 private:
  void Play(bool allowMulti);
};

/// Into the party mode, with two controllers.
class zvUIPartyModePanel : public zvUIMenuGamePanel {
  ZV_TYPE(zvUIPartyModePanel, zvUIMenuGamePanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalButton> _playVsMode;

  void ShowPanel() override;
  void GoPartyMode(const std::string& saveId);

 protected:
  void Initialize() override;
};

/// The party mode's way in.
class zvUIPartyPanel : public zvUIPanel {
  ZV_TYPE(zvUIPartyPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalButton> _deathmatch;
  Ref<zvUIHorizontalButton> _party;

  void ShowPanel() override;
  void DeathMatch(const std::string& saveId);
  void Continue(const std::string& saveId);

 protected:
  void Initialize() override;
};

/// The main menu's page of worlds.
class zvUIPlayPanel : public zvUIPanel {
  ZV_TYPE(zvUIPlayPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIMainMenuLayer> parentLayer;  ///< When set, it fades out before the world loads.
  Ref<zvUIHorizontalButton> _submit;
  Ref<zvUIHorizontalButton> _summer;
  Ref<zvUIHorizontalButton> _lockdown;

  void ShowPanel() override;
  void Continue(const std::string& saveId);
  void Summer(const std::string& saveId);
  void LockDown(const std::string& saveId);

 protected:
  void Initialize() override;

 private:
  void Go(const std::string& scene);
};

/// One button that starts the game.
class zvUIPlayPanelV2 : public zvUIPanel {
  ZV_TYPE(zvUIPlayPanelV2, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalButton> _submit;
  Ref<zvUIHorizontalButton> _party;

  void ShowPanel() override;
  /// Unlike the other panels, a hidden row still takes the focus.
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void Continue(const std::string& saveId);
  void PartyMode(const std::string& saveId);

 protected:
  void Initialize() override;
};

/// One of the arenas of the arena page.
struct zvArenaEntry {
  ZV_STRUCT(zvArenaEntry);
  std::string _name;
  zvSceneField _scene;
  Ref<Sprite> sprite;
};

/// A page with a row for each arena.
class zvUIArenaPanel : public zvUIPanel {
  ZV_TYPE(zvUIArenaPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  List<zvArenaEntry> _arenas;
  Ref<zvUIMainMenuLayer> parentLayer;

  void ShowPanel() override;
  void Press(const std::string& saveId);

 protected:
  void Initialize() override;
};

/// The pick of the avatar on the plinth in view.
class zvSelectAvatarPanel : public zvUIPanel {
  ZV_TYPE(zvSelectAvatarPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalButton> _chooseSelect;

  void MakeChoice(const std::string& saveId);

 protected:
  void Initialize() override;
};

}  // namespace game
