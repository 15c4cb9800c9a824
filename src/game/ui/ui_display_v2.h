#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;
class zvUILayerData;

namespace zvUIV2 {

/// A second way in to a player's interface layers, with the same operations as the first.
class zvUIDisplay : public Component {
  ZV_TYPE(zvUIDisplay, Component);

 public:
  static Ref<zvUIDisplay> instance();

  static void GameMessage(const Ref<zvPlayer>& player, std::string_view header, std::string_view message,
                          std::string_view mood, bool timed, float duration);
  static void WarnControllerDisconnected(const Ref<zvPlayer>& player);
  static void WarnNewControllerConnected(const Ref<zvPlayer>& player);
  static void ClosePlayerUI(const Ref<zvPlayer>& player, std::string_view layerId);
  static void UpdateUIData(const Ref<zvPlayer>& player, std::string_view layerId, std::shared_ptr<zvUILayerData> data);
  static void OpenPhone(const Ref<zvPlayer>& player);
  static bool IsPhoneOpen(const Ref<zvPlayer>& player);
  static bool IsUILayerOpen(const Ref<zvPlayer>& player, std::string_view layerId);
};

}  // namespace zvUIV2
}  // namespace game
