#pragma once

#include "game/prelude.h"
#include "game/ui/elements/ui_panel.h"

namespace game {

/// A menu of rows over a player's game: it keeps whose input it last had, and its rows act for that player.
class zvUIGameMenuPanel : public zvUIPanel {
  ZV_TYPE(zvUIGameMenuPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalButton> _goToMenu;
  Ref<zvUIHorizontalButton> _bail;
  Ref<zvUIHorizontalButton> _resume;
  Ref<zvUIHorizontalButton> _characterSelect;
  Ref<zvUIHorizontalButton> _pauseGame;  ///< Never made.
  Ref<zvPlayer> targetPlayer;            ///< Whose input it last had.

  void ResetPanel() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;

  // What the rows do; each kind of menu offers its own.
  virtual void ResumeGame(const std::string& saveId);
  void CharacterSelect(const std::string& saveId);
  virtual void Bail(const std::string& saveId);
  void GoToMenu(const std::string& saveId);
  /// Stops the game clock, or starts it again.
  void PauseGame(const std::string& saveId);

 protected:
  void Initialize() override;
  virtual void DrawMenu() = 0;
  /// Where the menu's way out leads.
  virtual std::string_view MenuScene() const { return "V2_MainMenu"; }
  /// Closes the menu and gives up the player's avatar.
  void GiveUp(bool selecting);
  /// Sends the player back to where its avatar starts.
  void GoBack(std::string_view message);
};

/// The pause menu: resume, respawn, choose another character, bail, or leave for the main menu.
class zvUIGamePanel : public zvUIGameMenuPanel {
  ZV_TYPE(zvUIGamePanel, zvUIGameMenuPanel);

 public:
  Ref<zvUIHorizontalButton> _backToSofa;

  void BackToSofa(const std::string& saveId);
  void OpenPhone(const std::string& saveId);
  /// Writes the main saved counters and lists to the log.
  void GetData(const std::string& saveId);

 protected:
  void DrawMenu() override;
};

/// The menu of the character selection: resume, bail while there is an avatar, or leave for the main menu.
class zvUISelectionMenuPanel : public zvUIGameMenuPanel {
  ZV_TYPE(zvUISelectionMenuPanel, zvUIGameMenuPanel);

 public:
  void ResetPanel() override;
  /// Without an avatar to go back to, the selection stays and only the menu's layer hides.
  void ResumeGame(const std::string& saveId) override;
  void Bail(const std::string& saveId) override;

 protected:
  void DrawMenu() override;

 private:
  void ShowBailWithAvatar();
};

/// The menu of the games: resume, back to the kiosks, choose another character, bail, or leave.
class zvUIVoverizGamesMenuPanel : public zvUIGameMenuPanel {
  ZV_TYPE(zvUIVoverizGamesMenuPanel, zvUIGameMenuPanel);

 public:
  Ref<zvUIHorizontalButton> _backToKiosks;

  void BackToKiosks(const std::string& saveId);

 protected:
  void DrawMenu() override;
};

/// The party mode's menu: resume, or give up and go back to the character selection.
class zvUIPartyMenuPanel : public zvUIGameMenuPanel {
  ZV_TYPE(zvUIPartyMenuPanel, zvUIGameMenuPanel);

 public:
  Ref<zvUIHorizontalButton> _backToSofa;

 protected:
  void DrawMenu() override;
  std::string_view MenuScene() const override { return "Character_Select_Core"; }
};

}  // namespace game
