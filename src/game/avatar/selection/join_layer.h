#pragma once

#include "game/prelude.h"
#include "game/ui/menus/ui_panel_layer.h"
#include "game/ui/ui_camera_layer.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvUIHoldButton;
class zvUISimpleButton;

/// Asks players to join, by Jump on a controller or a tap, and lets them go back to the title with a held back button.
class zvUIJoinLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIJoinLayer, zvUICameraLayer);

 public:
  Ref<Text> displayText;
  bool vsMode = false;
  bool isCharacterSelection = false;  ///< Stays while players are active.
  Ref<zvUISimpleButton> simpleButton;
  Ref<zvUIHoldButton> backButton;
  Ref<zvUIHoldButton> menuButton;
  std::string menuLayerName = "character_selection_menu";
  bool allowSimpleButton = true;  ///< A tap may make a touch player.
  bool menuActive = false;
  zvCreatureType creatureType = zvCreatureType::FROG;

  bool requireInput() const override { return true; }
  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void ShowLayer() override;
  void HideLayer() override;

  void JoinUIInteraction(const Ref<zvPlayer>& /*player*/) {}
  void ShowMenu(const Ref<zvUIHoldButton>& button);
  void Leave(const Ref<zvUIHoldButton>& button);
  void SelectJoin();

 protected:
  void UpdateInteraction() override;
  void UpdateDisplay() override;
};

/// Holds the join layer's data; it adds nothing.
class zvUIJoinLayerData : public zvUILayerData {};

/// The versus selection's panels: the level choice, whatever the seats hold.
class zvCharacterSelectUILayer : public zvUIPanelLayer {
  ZV_TYPE(zvCharacterSelectUILayer, zvUIPanelLayer);

 public:
  static constexpr std::string_view LOGO_PANEL = "character_select_logo";
  static constexpr std::string_view SELECT_PLAYER_PANEL = "character_select_player";
  static constexpr std::string_view SELECT_LEVEL_PANEL = "versus_mode_level_select";

  std::string currentDisplay;
  zvCreatureType creatureType = zvCreatureType::FROG;

  void CharacterSelectUIInteraction(const Ref<zvPlayer>& /*player*/) {}
  void UpdatePanelDisplay() { SetSelectedPanelByName(SELECT_LEVEL_PANEL); }

 protected:
  void UpdateInteraction() override {}
  void UpdateDisplay() override { UpdatePanelDisplay(); }
};

}  // namespace game
