/*
 * Turns requests from the game into layer data and hands it to an interface camera under a layer
 * id. Calls for one player go through UpdateUIData, ClosePlayerUI and IsUILayerOpen, which drop an
 * empty player and otherwise use that player's camera. News about saving concerns everybody, so it
 * goes to the system camera instead. The functions are static and keep no state of their own.
 */
#include "game/ui/ui_display.h"

#include "engine/storage/storage_news.h"
#include "game/avatar/avatar.h"
#include "game/core/singleton.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

// Shared by the device messages and the news about saving.
constexpr float kWarningSeconds = 10;

// Not every player has an avatar, nor every avatar a menu manager; in either case there is nothing
// to close.
void CloseMenu(const Ref<zvPlayer>& player) {
  if (!player || !player->avatar) return;
  if (const auto menu = player->avatar->Get<zvPlayerMenuManager>()) menu->DeactivateMenu(player);
}

/// The header, message and footer that tell the player of one piece of news.
std::array<std::string, 3> Wording(const StorageNews& news) {
  // Only the last part of the path is shown: for saves/slot.json the text names slot.json, and
  // slot.json.bad when it was set aside.
  const std::string name = news.file.filename().string();
  const bool isSettings = news.what == "settings";
  switch (news.kind) {
    case StorageNews::Kind::CannotSave:
      return {"WARNING", fmt::format("The {} cannot be saved", news.what),
              fmt::format("Play goes on, but is not kept: {}", news.reason)};
    case StorageNews::Kind::SavesAgain: return {"UPDATE", "Saving works again", ""};
    case StorageNews::Kind::SetAside:
      return {"WARNING", isSettings ? "The settings were damaged, and are reset" : "A damaged save was set aside",
              fmt::format("It is kept as {}.bad", name)};
    case StorageNews::Kind::KeptUnread:
      return {"WARNING", fmt::format("The {} cannot be read", news.what),
              fmt::format("{} is kept as it is, and nothing is saved over it: {}", name, news.reason)};
  }
  // Reached only by a kind outside the cases above; it gives three empty strings.
  return {};
}

}  // namespace

ZV_DESCRIBE(zvUIDisplay, "zvCamera.ui") {}

Ref<zvUIDisplay> zvUIDisplay::instance() { return FindManager<zvUIDisplay>({.create = "zvUIDisplay"}); }

void zvUIDisplay::UpdateUIData(const Ref<zvPlayer>& player, std::string_view layerId,
                               std::shared_ptr<zvUILayerData> data) {
  // The camera is used unchecked because PlayerUICamera returns an empty one only for an empty
  // player.
  if (player) zvUICameraManager::PlayerUICamera(player)->UpdateUILayer(layerId, std::move(data));
}

void zvUIDisplay::ClosePlayerUI(const Ref<zvPlayer>& player, std::string_view layerId) {
  if (player) zvUICameraManager::PlayerUICamera(player)->RemoveUILayer(layerId);
}

bool zvUIDisplay::IsUILayerOpen(const Ref<zvPlayer>& player, std::string_view layerId) {
  // Even this question makes the player's camera if there is none yet.
  return player && zvUICameraManager::PlayerUICamera(player)->IsRenderingLayer(layerId);
}

void zvUIDisplay::GameMessage(const Ref<zvPlayer>& player, std::string_view header, std::string_view message,
                              std::string_view mood, bool timed, float duration) {
  // Filled in before the hand-over. All messages for a player use the one layer id "message",
  // whatever their header or mood.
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

void zvUIDisplay::ShowStorageNews() {
  // Called in each late frame, so it leaves at once when nothing has happened.
  const std::vector<StorageNews> pieces = TakeStorageNews();
  if (pieces.empty()) return;
  // A warning outweighs the good news that may come in the same frame.
  const auto shown =
      std::ranges::find_if(pieces, [](const StorageNews& news) { return news.kind != StorageNews::Kind::SavesAgain; });
  // The first warning is shown, or the last piece if there are only good ones. From SavesAgain,
  // CannotSave, SetAside, the player reads CannotSave.
  auto [header, message, footer] = Wording(shown == pieces.end() ? pieces.back() : *shown);
  // The piece on show is not counted: three pieces give "(2 more in the log)".
  if (pieces.size() > 1) footer = fmt::format("{} ({} more in the log)", footer, pieces.size() - 1);

  const auto data = MakeLayerData<zvUIGameMessageLayerData>(zvPlayerManagement::GetUniversalPlayer());
  data->header = header;
  data->message = message;
  data->footer = footer;
  data->timed = true;
  data->duration = kWarningSeconds;
  const Ref<zvUICamera> camera = zvUICameraManager::SystemUICamera();
  if (!camera) return;
  // DeactivateAll may have switched this camera off, and the message has to be seen all the same.
  camera->Activate();
  camera->UpdateUILayer("message", data);
}

void zvUIDisplay::OpenPhone(const Ref<zvPlayer>& player) {
  UpdateUIData(player, "phone", MakeLayerData<zvUIvOSLayerData>(player));
}

void zvUIDisplay::ShowDeathLayer(const Ref<zvPlayer>& player, std::string_view layerId) {
  // Asked before the menu is closed, so a character select scene leaves the menu open too.
  if (!zvUICameraManager::ShowDeathLayer()) return;
  CloseMenu(player);
  UpdateUIData(player, layerId, MakeLayerData<zvUIWastedLayerData>(player));
}

void zvUIDisplay::HideDeathLayer(const Ref<zvPlayer>& player, std::string_view layerId) {
  if (!zvUICameraManager::ShowDeathLayer()) return;
  CloseMenu(player);
  // Needs the same layer id that was given to ShowDeathLayer, since nothing here remembers which
  // one was opened.
  ClosePlayerUI(player, layerId);
}

}  // namespace game
