/*
 * Picks a group of on-screen controls by name from what the touch player is doing, and shows that
 * group while the others are hidden. Frame runs CheckStatus, which works out the name;
 * SetGroupByName acts only when the name differs from the current one, hiding all groups before it
 * shows the match. ShowGroup also gathers the activities of the controls it shows, and CheckStatus
 * updates them at its end. UpdateLayerData must have run with a player before the controls know
 * their layer and touch device.
 */
#include "game/players/touch/touch_panel_manager.h"

#include "engine/app/screen.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_starter.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_activities.h"
#include "game/players/touch/touch_control.h"
#include "game/players/touch/touch_device.h"
#include "game/ui/ui_display.h"

namespace game {

ZV_DESCRIBE(zvTouchPanelGroup, "") { ZV_FIELDS(groupName, controls, dragPolicy); }

ZV_DESCRIBE(zvTouchPanelManager, "") { ZV_FIELDS(startGroupName, groups); }

ZV_DESCRIBE(zvTouchPanel, "") {}
ZV_DESCRIBE(zvFrogTouchPanel, "") {}
ZV_DESCRIBE(zvDriveTouchPanel, "") {}
ZV_DESCRIBE(zvMenuTouchPanel, "") {}

namespace {

/// Empty for a style that leaves the controls as they are.
std::string_view StyleName(zvPlayerControlStyle style) {
  using enum zvPlayerControlStyle;
  // clang-format off
  switch (style) {
    case NOTHING: return {};
    case DONEFOR: return "donefor";
    case SWIMMING: return "swim";
    case MENU: return "menu";
    case SIT: case ZORB: case LAUNCH: case TELEPORT: return "sit";
    case DRIVE: case SAIL: case BIKE: case CHARACTERSELECTION: case SEGWAY: return "drive";
    case FLY: case LUNAR_LANDER: return "fly";
    case VIEW: case DRONE: return "view";
    case CHOPPER: case EXAMINE: return "chopper";
    default: return "frog";
  }
  // clang-format on
}

// The phone wins over everything else, then a missing avatar, and the control style decides last.
// The result is only the first half of a group name; CheckStatus adds the screen's orientation.
std::string_view SituationOf(const Ref<zvPlayer>& player) {
  if (zvUIDisplay::IsPhoneOpen(player)) return "vphone";
  // An older frog's player walks while the frog lives, and has Jump to bring it back once it is dead.
  if (!player->hasAvatar()) return zvDepreciated::zvFrogManager::DrivesLivingFrog(player) ? "frog" : "donefor";
  const zvPlayerControlStyle style = player->GetPlayerControlStyle();
  LogError("CURRENT STYLE {}", EnumName(style));
  return StyleName(style);
}

}  // namespace

List<Ref<zvTouchControl>> zvTouchPanelGroup::AllControls() const {
  auto all = controls;
  all.AddAll(dragPolicy);
  all.RemoveWhere([](const auto& control) { return !control; });
  return all;
}

void zvTouchPanelManager::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  // Set before the player check, so a layer that has no player yet still shows its start group.
  SetGroupByName(startGroupName);
  if (!activePlayer) return LogInfo("player not found so touch not initialized corrrectly");
  LogInfo("UpdateLayerData {}", activePlayer->Label());
  const auto device = activePlayer->GetTouchDevice();
  device->AssignControlsToDevice(this);
  UpdateTouchDevice(*device);
}

void zvTouchPanelManager::HideLayer() {
  LogInfo("hide zvTouchPanelManager layer");
  Base::HideLayer();
}

// Goes through all groups, not just the one on show, so that a control already has its layer and
// device when a later group change brings it up.
void zvTouchPanelManager::UpdateTouchDevice(const zvTouchDevice& device) {
  for (const auto& group : groups) {
    for (const auto& control : group.AllControls()) {
      control->SetUILayer(this);
      control->touchDevice = device.GetDevice();
    }
  }
}

void zvTouchPanelManager::CheckStatus() {
  // "blank" and "join" are whole group names and take no orientation suffix. Each early return in
  // this method also skips the activities for that frame.
  if (!zvPlayerManagement::GetSupportsAvatar()) return SetGroupByName("blank");
  if (!zvPlayerManagement::HasTouchPlayer()) return SetGroupByName("join");
  const Ref<zvPlayer> player = activePlayer ? activePlayer : zvPlayerManagement::GetTouchPlayer();
  if (!player) return;
  if (!player->hasAvatar() && !zvFrogStarter::Serves(player)) return SetGroupByName("blank");

  // An empty situation, as for the style NOTHING, keeps the group that is showing. Otherwise the
  // suffix completes the name: DRIVE on an upright screen gives "drive-portrait", and on a wide
  // one "drive-default".
  if (const std::string_view situation = SituationOf(player); !situation.empty()) {
    SetGroupByName(fmt::format("{}{}", situation, Screen::IsPortrait() ? "-portrait" : "-default"));
  }
  // Comes after the group choice, so the activities updated are those of the group that is now on
  // show.
  for (const auto& activity : _touchActivities) activity->UpdateStatus(player);
}

void zvTouchPanelManager::SetGroupByName(std::string_view name) {
  if (name == _currentGroupName) return;
  LogError("SET A GROUP NAME OF {} cg:{}", name, _currentGroupName);
  // Hiding has to come first: a control may belong to both the old and the new group, and hiding
  // afterwards would take it away again.
  HideAllGroups();
  for (const auto& group : groups) {
    // If several groups share the name, all of their controls appear, but ShowGroup clears the
    // activities each time, so those of the last group remain. ActiveGroup picks the last one too.
    if (group.groupName == name) ShowGroup(group);
  }
  // Kept even if no group matched; ActiveGroup then gives null and both getters below give empty
  // lists.
  _currentGroupName = name;
}

void zvTouchPanelManager::ShowGroup(const zvTouchPanelGroup& group) {
  _touchActivities.Clear();
  for (const auto& control : group.AllControls()) {
    control->ShowControl();
    if (control->HasActivity()) _touchActivities.Add(control->touchActivity);
  }
}

void zvTouchPanelManager::HideGroup(const zvTouchPanelGroup& group) {
  for (const auto& control : group.AllControls()) control->HideControl();
}

void zvTouchPanelManager::ShowAllGroups() {
  // The current name is left alone, so a following SetGroupByName with that same name returns
  // early and changes nothing.
  for (const auto& group : groups) ShowGroup(group);
}

void zvTouchPanelManager::HideAllGroups() {
  // Left running, they would bring their buttons back.
  _touchActivities.Clear();
  for (const auto& group : groups) HideGroup(group);
}

const zvTouchPanelGroup* zvTouchPanelManager::ActiveGroup() const {
  for (int index = groups.Count() - 1; index >= 0; --index) {
    if (groups[index].groupName == _currentGroupName) return &groups[index];
  }
  return nullptr;
}

List<Ref<zvTouchControl>> zvTouchPanelManager::GetActiveTouchControls() const {
  const zvTouchPanelGroup* group = ActiveGroup();
  // The group's list as it stands, so unlike AllControls it can hold references to controls that
  // are gone.
  return group ? group->controls : List<Ref<zvTouchControl>>();
}

List<Ref<zvTouchControl>> zvTouchPanelManager::GetActiveDragPolicy() const {
  const zvTouchPanelGroup* group = ActiveGroup();
  return group ? group->dragPolicy : List<Ref<zvTouchControl>>();
}

}  // namespace game
