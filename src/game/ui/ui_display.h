#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;
class zvUILayerData;

/// The way for the rest of the game to show things to one player. Without a player, nothing happens.
class zvUIDisplay : public Component {
  ZV_TYPE(zvUIDisplay, Component);

 public:
  static Ref<zvUIDisplay> instance();

  static void UpdateUIData(const Ref<zvPlayer>& player, std::string_view layerId, std::shared_ptr<zvUILayerData> data);
  static void ClosePlayerUI(const Ref<zvPlayer>& player, std::string_view layerId);
  static bool IsUILayerOpen(const Ref<zvPlayer>& player, std::string_view layerId);

  /// A timed message goes after `duration` seconds.
  static void GameMessage(const Ref<zvPlayer>& player, std::string_view header, std::string_view message,
                          std::string_view mood, bool timed, float duration);
  static void WarnControllerDisconnected(const Ref<zvPlayer>& player);
  static void WarnNewControllerConnected(const Ref<zvPlayer>& player);
  /// Tells every player, on the system's screen, what went wrong or right with saving since the last call.
  static void ShowStorageNews();

  static void OpenPhone(const Ref<zvPlayer>& player);
  static bool IsPhoneOpen(const Ref<zvPlayer>& player) { return IsUILayerOpen(player, "phone"); }

  // Both close the player's menu, and do nothing in a scene that shows no deaths.
  static void ShowDeathLayer(const Ref<zvPlayer>& player, std::string_view layerId);
  static void HideDeathLayer(const Ref<zvPlayer>& player, std::string_view layerId);
};

}  // namespace game
