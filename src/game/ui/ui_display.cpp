#include "game/ui/ui_display.h"

#include "game/avatar/avatar.h"
#include "game/core/singleton.h"
#include "game/players/player.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

constexpr float kWarningSeconds = 10;

void CloseMenu(const Ref<zvPlayer>& player) {
  if (!player || !player->avatar) return;
  if (const auto menu = player->avatar->Get<zvPlayerMenuManager>()) menu->DeactivateMenu(player);
}

}  // namespace

ZV_DESCRIBE(zvUIDisplay, "zvCamera.ui") {}

Ref<zvUIDisplay> zvUIDisplay::instance() { return FindManager<zvUIDisplay>({.create = "zvUIDisplay"}); }

void zvUIDisplay::UpdateUIData(const Ref<zvPlayer>& player, std::string_view layerId,
                               std::shared_ptr<zvUILayerData> data) {
  if (player) zvUICameraManager::PlayerUICamera(player)->UpdateUILayer(layerId, std::move(data));
}

void zvUIDisplay::ClosePlayerUI(const Ref<zvPlayer>& player, std::string_view layerId) {
  if (player) zvUICameraManager::PlayerUICamera(player)->RemoveUILayer(layerId);
}

bool zvUIDisplay::IsUILayerOpen(const Ref<zvPlayer>& player, std::string_view layerId) {
  return player && zvUICameraManager::PlayerUICamera(player)->IsRenderingLayer(layerId);
}

void zvUIDisplay::GameMessage(const Ref<zvPlayer>& player, std::string_view header, std::string_view message,
                              std::string_view mood, bool timed, float duration) {
  const auto data = MakeLayerData<zvUIGameMessageLayerData>(player);
  data->header = header;
  data->message = message;
  data->mood = mood;
  data->timed = timed;
  data->duration = duration;
  UpdateUIData(player, "message", data);
}

void zvUIDisplay::WarnControllerDisconnected(const Ref<zvPlayer>& player) {
  GameMessage(player, "WARNING", "Controller Device Disconnected ....", "busted", true, kWarningSeconds);
}

void zvUIDisplay::WarnNewControllerConnected(const Ref<zvPlayer>& player) {
  GameMessage(player, "UPDATE", "New Device Connected", "reward", true, kWarningSeconds);
}

void zvUIDisplay::OpenPhone(const Ref<zvPlayer>& player) {
  UpdateUIData(player, "phone", MakeLayerData<zvUIvOSLayerData>(player));
}

void zvUIDisplay::ShowDeathLayer(const Ref<zvPlayer>& player, std::string_view layerId) {
  if (!zvUICameraManager::ShowDeathLayer()) return;
  CloseMenu(player);
  UpdateUIData(player, layerId, MakeLayerData<zvUIWastedLayerData>(player));
}

void zvUIDisplay::HideDeathLayer(const Ref<zvPlayer>& player, std::string_view layerId) {
  if (!zvUICameraManager::ShowDeathLayer()) return;
  CloseMenu(player);
  ClosePlayerUI(player, layerId);
}

}  // namespace game
