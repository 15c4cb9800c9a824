#pragma once

#include "game/prelude.h"
#include "game/ui/elements/ui_panel.h"

namespace game {

/// The pause menu: resume, respawn, choose another character, bail, or leave for the main menu.
class zvUIGamePanel : public zvUIPanel {
  ZV_TYPE(zvUIGamePanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalButton> _goToMenu;
  Ref<zvUIHorizontalButton> _bail;
  Ref<zvUIHorizontalButton> _backToSofa;
  Ref<zvUIHorizontalButton> _resume;
  Ref<zvUIHorizontalButton> _characterSelect;
  Ref<zvUIHorizontalButton> _pauseGame;  ///< Never made.
  Ref<zvPlayer> targetPlayer;            ///< Whose input it last had.

  void ResetPanel() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;

  void ResumeGame(const std::string& saveId);
  void BackToSofa(const std::string& saveId);
  void CharacterSelect(const std::string& saveId);
  void Bail(const std::string& saveId);
  void GoToMenu(const std::string& saveId);
  /// Stops the game clock, or starts it again.
  void PauseGame(const std::string& saveId);
  void OpenPhone(const std::string& saveId);
  /// Writes the main saved counters and lists to the log.
  void GetData(const std::string& saveId);

 protected:
  void Initialize() override;

 private:
  void DrawMenu();
};

/// The menu of the character selection: resume, bail while there is an avatar, or leave for the main menu.
class zvUISelectionMenuPanel : public zvUIPanel {
  ZV_TYPE(zvUISelectionMenuPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalButton> _goToMenu;
  Ref<zvUIHorizontalButton> _bail;
  Ref<zvUIHorizontalButton> _resume;
  Ref<zvPlayer> targetPlayer;

  void ResetPanel() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;

  void ResumeGame(const std::string& saveId);
  void CharacterSelect(const std::string& saveId);
  void Bail(const std::string& saveId);
  void GoToMenu(const std::string& saveId);

 protected:
  void Initialize() override;

 private:
  void DrawMenu();
  void ShowBailWithAvatar();
};

/// The menu of the games: resume, back to the kiosks, choose another character, bail, or leave.
class zvUIVoverizGamesMenuPanel : public zvUIPanel {
  ZV_TYPE(zvUIVoverizGamesMenuPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalButton> _goToMenu;
  Ref<zvUIHorizontalButton> _bail;
  Ref<zvUIHorizontalButton> _backToKiosks;
  Ref<zvUIHorizontalButton> _resume;
  Ref<zvUIHorizontalButton> _characterSelect;
  Ref<zvUIHorizontalButton> _pauseGame;
  Ref<zvPlayer> targetPlayer;

  void ResetPanel() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;

  void ResumeGame(const std::string& saveId);
  void BackToKiosks(const std::string& saveId);
  void CharacterSelect(const std::string& saveId);
  void Bail(const std::string& saveId);
  void GoToMenu(const std::string& saveId);
  void PauseGame(const std::string& saveId);

 protected:
  void Initialize() override;

 private:
  void DrawMenu();
};

/// The party mode's menu: resume, or give up and go back to the character selection.
class zvUIPartyMenuPanel : public zvUIPanel {
  ZV_TYPE(zvUIPartyMenuPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalButton> _goToMenu;
  Ref<zvUIHorizontalButton> _bail;
  Ref<zvUIHorizontalButton> _backToSofa;
  Ref<zvUIHorizontalButton> _resume;
  Ref<zvUIHorizontalButton> _characterSelect;
  Ref<zvPlayer> targetPlayer;

  void ResetPanel() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;

  void ResumeGame(const std::string& saveId);
  void GoToMenu(const std::string& saveId);

 protected:
  void Initialize() override;

 private:
  void DrawMenu();
};

}  // namespace game
