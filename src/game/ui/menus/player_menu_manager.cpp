/*
 * Opens and closes the one menu that the scene's type allows, through the UI camera that holds its
 * layer. The methods look the type up afresh in a fixed table of layer ids and data makers, and
 * ask the camera whether the layer is showing, so no copy of either can go stale. ProcessInput has
 * to run first, because it finds the player's camera, without which the other methods open and
 * close nothing.
 */
#include "game/ui/menus/player_menu_manager.h"

#include "game/avatar/avatar.h"
#include "game/players/player.h"
#include "game/ui/layers/ui_os_layers.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

using enum zvPlayerMenuType;

/// The layer of a kind of menu, and how to make what it is opened with.
struct SceneMenu {
  zvPlayerMenuType type;
  std::string_view layerId;
  std::shared_ptr<zvUILayerData> (*makeData)(const Ref<zvPlayer>& player);
};

template <class Data>
std::shared_ptr<zvUILayerData> Make(const Ref<zvPlayer>& player) {
  return MakeLayerData<Data>(player);
}

// A new kind of menu needs a row here. For a type without one, opening and closing leave the
// layers alone. INGAME has no row because GetMenuType turns it into PHONE.
constexpr SceneMenu kMenus[] = {
    {PHONE, "phone", Make<zvUIvOSLayerData>},
    {CHARACTER_SELECT, "character_selection_menu", Make<zvUILayerData>},
    {PARTY, "party_mode_menu", Make<zvUIPartyMenuLayerData>},
    {GAMES, "voveriz_games_menu", Make<zvUIVoverizGamesMenuLayerData>},
    {LOCKDOWN, "lockdown_games_menu", Make<zvUIVoverizGamesMenuLayerData>},
};

/// Null in a scene without a menu.
const SceneMenu* FindMenu() {
  for (const SceneMenu& menu : kMenus) {
    if (menu.type == zvPlayerMenuManager::GetMenuType()) return &menu;
  }
  return nullptr;
}

}  // namespace

ZV_DESCRIBE(zvPlayerMenuManager, "zvCamera.ui") {}

zvPlayerMenuType zvPlayerMenuManager::GetMenuType() {
  const zvPlayerMenuType type = zvUICameraManager::Instance()->defaultPlayerMenuType;
  return type == INGAME ? PHONE : type;
}

bool zvPlayerMenuManager::menuActive() const {
  const SceneMenu* menu = _UICamera ? FindMenu() : nullptr;
  return menu && MenuCamera()->IsRenderingLayer(menu->layerId);
}

void zvPlayerMenuManager::ProcessInput(const Ref<zvPlayer>& player) {
  // Tried again in each step until a camera is found, then kept.
  if (!_UICamera) _UICamera = zvUICameraManager::PlayerUICamera(player);
  if (!player || !player->Actions) return;

  const zvPlayerActions& actions = *player->Actions;
  // Returning here keeps a press of Menu together with a closing button from opening and closing
  // the menu in one step.
  if (actions.Menu.WasPressed()) return ToggleMenu(player);
  // Stand does not close the phone, while Collect and Attack close whichever menu is open.
  const bool backsOut = actions.Stand.WasPressed() && GetMenuType() != PHONE;
  const bool closes = backsOut || actions.Collect.WasPressed() || actions.Attack.WasPressed();
  if (closes && menuActive()) DeactivateMenu(player);
}

void zvPlayerMenuManager::ToggleMenu(const Ref<zvPlayer>& player) {
  // The phone closes itself on the same button; that press must not open it again.
  const SceneMenu* menu = _UICamera ? FindMenu() : nullptr;
  const auto phone = menu ? MenuCamera()->GetUILayer(menu->layerId).As<zvUIvPhoneLayer>() : nullptr;
  if (phone && phone->ClosedByMenuThisFrame()) return;
  if (menuActive()) {
    DeactivateMenu(player);
  } else {
    ActivateMenu(player);
  }
}

void zvPlayerMenuManager::ActivateMenu(const Ref<zvPlayer>& player) {
  const SceneMenu* menu = FindMenu();
  if (menu && _UICamera) MenuCamera()->UpdateUILayer(menu->layerId, menu->makeData(player));
}

void zvPlayerMenuManager::DeactivateMenu(const Ref<zvPlayer>& /*player*/) {
  const SceneMenu* menu = FindMenu();
  if (!menu) return LogError("invalid memory type");
  if (!_UICamera) return LogError("invalid UICamera");
  MenuCamera()->RemoveUILayer(menu->layerId);
  LogError("set menuAcvtive false");
}

Ref<zvUICamera> zvPlayerMenuManager::MenuCamera() const {
  // The character selection's layer is held by the system camera. Callers still test _UICamera
  // first, so even that menu waits until the player's own camera is known.
  return GetMenuType() == CHARACTER_SELECT ? zvUICameraManager::SystemUICamera() : _UICamera;
}

void zvPlayerMenuManager::CloseMenuOf(const Ref<zvPlayer>& player) {
  if (!player || !player->avatar) return;
  if (const Ref<zvPlayerMenuManager> menu = player->avatar->menuManager()) menu->DeactivateMenu(player);
}

}  // namespace game
