#include "game/avatar/selection/join_layer.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/ui/elements/ui_buttons.h"
#include "game/ui/ui_camera_manager.h"

namespace game {
namespace {

constexpr float kTapAfterSeconds = 1;  ///< So that the tap that opened the layer does not also join.

/// A slot that gave up its avatar waits to join again, so it does not keep the layer away.
bool SomebodyPlays() {
  return zvPlayerManagement::GetPlayers().IndexWhere([](const auto& player) { return !player->abandoned; }) >= 0;
}

void ShowGroup(const Ref<SceneObject>& owner, bool shown) {
  if (const Ref<CanvasGroup> group = owner->Get<CanvasGroup>()) group->SetShown(shown);
}

}  // namespace

ZV_DESCRIBE(zvUIJoinLayer, "zvWRAPS") {
  ZV_FIELDS(displayText, vsMode, isCharacterSelection, simpleButton, backButton, menuButton, menuLayerName,
            allowSimpleButton, creatureType);
  ZV_OPERATIONS(ShowMenu, Leave, SelectJoin);
}

void zvUIJoinLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  if (displayText) {
    const bool multi =
        zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, zvSaveSystem::kAllowMultiByDefault);
    allowSimpleButton = !multi;
    displayText->SetText(!multi   ? "<color=#000000>Tap To Play\nSelect Frog</color>"
                         : vsMode ? "<color=#000000>Jump To Join\n2 Players(Controllers only)</color>"
                                  : "<color=#000000>Jump To Join\n1-2 Players</color>");
  }
  if (backButton) {
    backButton->Init();
    backButton->OnButtonPressed.AddOnce(this, &Self::Leave);
  }
  if (menuButton) menuButton->Owner()->SetActive(false);
}

void zvUIJoinLayer::ShowLayer() {
  ShowGroup(Owner(), true);
  if (simpleButton) simpleButton->OnPress.AddOnce(this, &Self::SelectJoin);
  Base::ShowLayer();
}

void zvUIJoinLayer::HideLayer() {
  ShowGroup(Owner(), false);
  if (simpleButton) simpleButton->OnPress.Remove(this, &Self::SelectJoin);
  Base::HideLayer();
}

void zvUIJoinLayer::UpdateInteraction() {
  if (activePlayer && backButton) backButton->ProcessInput(activePlayer);
}

void zvUIJoinLayer::UpdateDisplay() {
  if (!isCharacterSelection && SomebodyPlays()) HideLayer();
}

void zvUIJoinLayer::SelectJoin() {
  if (!allowSimpleButton || openTime->Seconds() <= kTapAfterSeconds || SomebodyPlays()) return;
  // One who gave up plays on in the same slot, as a join press brings back a controller's player, rather than leave
  // it waiting for good beside a new one.
  const List<Ref<zvPlayer>> players = zvPlayerManagement::GetPlayers();
  if (const int waiting = players.IndexWhere([](const auto& player) { return player->abandoned; }); waiting >= 0) {
    players[waiting]->abandoned = false;
    return;
  }
  zvPlayerManagement::CreateTouchControlPlayer();
}

void zvUIJoinLayer::Leave(const Ref<zvUIHoldButton>& /*button*/) {
  HideLayer();
  zvSceneNavigator::GoToScene("ZQ_Title_Screen");
}

void zvUIJoinLayer::ShowMenu(const Ref<zvUIHoldButton>& /*button*/) {
  const Ref<zvUICamera> camera = zvUICameraManager::SystemUICamera();
  if (!camera->IsRenderingLayer(menuLayerName)) {
    auto data = std::make_shared<zvUILayerData>();
    data->player = activePlayer;
    camera->UpdateUILayer(menuLayerName, std::move(data));
    menuActive = true;
  } else {
    camera->RemoveUILayer(menuLayerName);
    menuActive = false;
  }
}

ZV_DESCRIBE(zvCharacterSelectUILayer, "zvWRAPS.costume") {}

}  // namespace game
