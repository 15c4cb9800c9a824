/*
 * Passes calls on to the display facade in the outer namespace, so layers opened through either
 * one are the same layers on the same cameras. Both classes have the same unqualified name, and
 * inside this namespace that name means the one here; the alias First is what reaches the other.
 * Only opening the phone differs, as it also names an application.
 */
#include "game/ui/ui_display_v2.h"

#include "game/core/singleton.h"
#include "game/ui/ui_display.h"
#include "game/ui/ui_layer_data.h"

namespace game::zvUIV2 {

ZV_DESCRIBE(zvUIDisplay, "zvUIV2") {}

// The work is the first facade's; this one only has an instance of its own.
using First = game::zvUIDisplay;

Ref<zvUIDisplay> zvUIDisplay::instance() {
  return FindManager<zvUIDisplay>({.byName = "zvUIDisplay", .create = "zvUIDisplay"});
}

void zvUIDisplay::GameMessage(const Ref<zvPlayer>& player, std::string_view header, std::string_view message,
                              std::string_view mood, bool timed, float duration) {
  First::GameMessage(player, header, message, mood, timed, duration);
}

void zvUIDisplay::WarnControllerDisconnected(const Ref<zvPlayer>& player) { First::WarnControllerDisconnected(player); }

void zvUIDisplay::WarnNewControllerConnected(const Ref<zvPlayer>& player) { First::WarnNewControllerConnected(player); }

void zvUIDisplay::ClosePlayerUI(const Ref<zvPlayer>& player, std::string_view layerId) {
  First::ClosePlayerUI(player, layerId);
}

void zvUIDisplay::UpdateUIData(const Ref<zvPlayer>& player, std::string_view layerId,
                               std::shared_ptr<zvUILayerData> data) {
  First::UpdateUIData(player, layerId, std::move(data));
}

void zvUIDisplay::OpenPhone(const Ref<zvPlayer>& player) {
  // Does not forward to First::OpenPhone, which leaves the application unset. An empty player is
  // still dropped further down, in UpdateUIData.
  const auto data = MakeLayerData<zvUIvOSLayerData>(player);
  data->application = "homepageIOS";
  UpdateUIData(player, "phone", data);
}

// True whichever facade opened the phone, since both use the id "phone".
bool zvUIDisplay::IsPhoneOpen(const Ref<zvPlayer>& player) { return IsUILayerOpen(player, "phone"); }

bool zvUIDisplay::IsUILayerOpen(const Ref<zvPlayer>& player, std::string_view layerId) {
  return First::IsUILayerOpen(player, layerId);
}

}  // namespace game::zvUIV2
