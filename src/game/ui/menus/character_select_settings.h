#pragma once

#include "game/avatar/selection/character_selection.h"
#include "game/prelude.h"
#include "game/ui/elements/ui_panel.h"
#include "game/ui/menus/ui_panel_layer.h"
#include "game/ui/ui_layer_data.h"

namespace game {

/// What the character-select settings layer is opened with: the state the room's camera reached.
class zvUICharacterSelectSettingsLayerData : public zvUIPanelLayerData {
 public:
  zvCharacterSelectionState displayState = zvCharacterSelectionState::EMPTY;
};

/// What the versus settings board is opened with: the state the room's camera reached.
class vzvUICharacterVSModeSettingsLayerData : public zvUIPanelLayerData {
 public:
  zvCharacterSelectionState displayState = zvCharacterSelectionState::EMPTY;
};

/// The match settings of the party's selection room. Each arrival opens on the scenario page; pages change only by
/// name, never by paging. `Data` is the record that it keeps.
template <class Data>
class zvCharacterSettingsLayerOf : public zvUIPanelLayer {
  ZV_GENERIC_TYPE(zvCharacterSettingsLayerOf, zvUIPanelLayer) { ZV_FIELDS(defaultState, currentState); }

 public:
  static constexpr std::string_view kScenarioPage = "selectscenario";

  zvCharacterSelectionState defaultState = zvCharacterSelectionState::EMPTY;
  zvCharacterSelectionState currentState = zvCharacterSelectionState::EMPTY;  ///< Kept; nothing acts on it.
  std::shared_ptr<Data> currentDisplayData;

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override {
    zvUIPanelLayer::UpdateLayerData(data);
    InitPanels();
    if (AsExactly<Data>(data)) currentDisplayData = std::static_pointer_cast<Data>(data);
    SetSelectedPanelByName(kScenarioPage);
  }
  void ProcessInput(const Ref<zvPlayer>& player) override {
    if (!player) return;
    UpdatePanelSelection();
    const Ref<zvUIPanel> panel = selectedPanel();
    if (panel && panel->inFocus()) panel->ProcessInput(player);
  }
  /// Only the scenario page may be left.
  bool CanExit() {
    const Ref<zvUIPanel> panel = selectedPanel();
    return panel && panel->panelID == kScenarioPage;
  }
  /// Asks the room where it stands, and does nothing with the answer.
  void CheckSelectionState() { static_cast<void>(zvCharacterSelectionManager::GetSelectionState()); }
};

/// The character-select settings, with their own record.
class zvUICharacterSelectSettingsLayer : public zvCharacterSettingsLayerOf<zvUICharacterSelectSettingsLayerData> {
  ZV_TYPE(zvUICharacterSelectSettingsLayer, zvCharacterSettingsLayerOf<zvUICharacterSelectSettingsLayerData>);
};

/// The versus settings board, which the room's camera opens once every player is ready.
class zvUICharacterVSModeSettings : public zvCharacterSettingsLayerOf<vzvUICharacterVSModeSettingsLayerData> {
  ZV_TYPE(zvUICharacterVSModeSettings, zvCharacterSettingsLayerOf<vzvUICharacterVSModeSettingsLayerData>);
};

/// The match rules: scenario, level, rounds, item, weapons, one-shot kills, and "GO MATCH".
class zvUICharacterSelectScenarioPanel : public zvUIPanel {
  ZV_TYPE(zvUICharacterSelectScenarioPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalToggle> hToggle;
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalSelection> intSelection;   ///< Rounds, item and weapons.
  Ref<zvUIHorizontalSelection> imageSelector;  ///< Scenario and level.
  Ref<zvUIHorizontalSelection> iconSelector;   ///< Declared; no row uses it.
  std::string panelTitle = "Select Scenario";
  List<vSelectionDisplayData> scenariosDisplays;
  List<vSelectionDisplayData> levelDisplays;  ///< "random" first, then the arenas by scene name.
  List<vSelectionDisplayData> roundDisplays;  ///< Their `data` is the number of rounds.
  List<vSelectionDisplayData> itemDisplays;
  List<vSelectionDisplayData> weaponDisplays;
  OrderedMap<std::string, Ref<zvUIHorizontalSelection>> selectorsById;
  OrderedMap<std::string, Ref<zvUISelectableElement>> selectablesById;  ///< Every row, in the order added.
  Ref<zvUIHorizontalButton> _go;

  void AddSelectableElement(const Ref<zvUISelectableElement>& element) override;
  /// Shows the rows that the stored scenario offers; focus moves among the shown ones only.
  void DrawScenarioUI();
  void UpdateInstantKill(bool state, const Ref<zvUISelectableElement>& element);
  void UpdateInfiniteAmmo(bool state, const Ref<zvUISelectableElement>& element);
  void UpdateWeaponDataString(std::string_view text);
  void GoToMatch(const std::string& saveId);

  /// The engine quality level that a stored quality tier plays a match at, if any.
  static std::optional<int> MatchQualityLevel(int tier);

 protected:
  void Initialize() override;
  virtual void DrawMenu();
  void OnChangeSelectorValue(const Ref<zvUISelectableElement>& element) override;

 private:
  Ref<zvUIHorizontalSelection> AddSelector(const Ref<zvUIHorizontalSelection>& original, std::string_view title,
                                           const List<vSelectionDisplayData>& choices, std::string_view saveId,
                                           std::string_view stored);
};

/// A titled page of scenario settings.
class zvUIScenarioSettingsPanel : public zvUIPanel {
  ZV_TYPE(zvUIScenarioSettingsPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalToggle> hToggle;
  Ref<zvUIHorizontalSlider> hSlider;
  Ref<zvUIHorizontalSelection> hSelection;
  std::string panelTitle = "Death Match Scenario";

 protected:
  void Initialize() override;
  virtual void DrawMenu();
  /// `CharacterSelectBack` returns its layer to the scenario page.
  void BackToScenarios(const Ref<zvPlayer>& player);
};

/// The crown scenario's page, which nothing opens.
class zvUICharacterSelectCrownPanel : public zvUIScenarioSettingsPanel {
  ZV_TYPE(zvUICharacterSelectCrownPanel, zvUIScenarioSettingsPanel);

 public:
  void ProcessInput(const Ref<zvPlayer>& player) override;
};

/// The death match's page, which nothing opens: its level row is shown and ignored.
class zvUICharacterSelectDeathMatchPanel : public zvUIScenarioSettingsPanel {
  ZV_TYPE(zvUICharacterSelectDeathMatchPanel, zvUIScenarioSettingsPanel);

 public:
  static constexpr std::string_view kDestination = "Sewer_Squares_Core";

  Ref<zvUIHorizontalSelection> _sceneSelection;

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void GoToMatch(const std::string& saveId);

 protected:
  void DrawMenu() override;
};

/// The character-select layer's player page.
class zvUICharacterSelectPlayerPanel : public zvUIPanel {
  ZV_TYPE(zvUICharacterSelectPlayerPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalButton> _submit;  ///< Declared; nothing uses it.

  void DisplaySettings() { selectedElement = 0; }

 protected:
  void Initialize() override;
};

/// The character-select layer's logo page.
class zvUICharacterSelectLogoPanel : public zvUIPanel {
  ZV_TYPE(zvUICharacterSelectLogoPanel, zvUIPanel);
};

/// The character-select layer's title page.
class zvUICharacterSelectTitlePanel : public zvUIPanel {
  ZV_TYPE(zvUICharacterSelectTitlePanel, zvUIPanel);
};

}  // namespace game
