// The soak's hands on Game Island: there from the town by the travel page, to a kiosk's stool and along its board to
// START EVENT, through a shell of the hunt, about the plaza, and home again by the games' menu and the main menu; and
// what the watch counts there.

#include "game/activities/item_collection_reward.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/kiosks/kiosk_activity.h"
#include "game/ui/menus/kiosk_panels.h"
#include "soak_player.h"
#include "support/visible_text.h"
#include "watch.h"

namespace soak {
namespace {

constexpr std::string_view kIsland = "Zubrel_SummerGamesIsland_Core";
/// Game Island is the travel page's last row, after the spots visited in this world and the other worlds; Down stops
/// there, however many rows come before it.
constexpr int kIslandRow = 30;
constexpr int kFramesPerSecond = 60;
/// The games' menu: Resume, Return To Kiosks, Character Select, Bail and, last, Go Main Menu.
constexpr std::string_view kGoMainMenu = "Go Main Menu";
constexpr int kGamesMenuRows = 5;

std::function<std::optional<Vec3>()> OnFoot(const Ref<game::zvAvatar>& frog) {
  return [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated() || frog->isDead()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
}

/// What the watch saw on the island at its last look.
struct IslandSeen {
  bool onTheIsland = false;
  bool panelOpen = false;
  int shellsTaken = 0;
  std::optional<Vec3> boardAt;  ///< Where the frog was when a board last closed, for a second or so.
  int framesSinceBoard = 0;
};
IslandSeen seen;

Ref<game::zvAvatar> FirstFrog() {
  if (!game::zvPlayerManagement::IsFound()) return nullptr;
  for (const auto& player : game::zvPlayerManagement::Instance()->players) {
    if (player && player->hasAvatar()) return player->avatar;
  }
  return nullptr;
}

}  // namespace

double SoakPlayer::IslandWeight() const {
  constexpr int kMostTries = 8;
  return !_beenOnTheIsland && _islandTries < kMostTries ? 80 : 10;
}

bool SoakPlayer::OnTheIsland() { return game::zvSceneNavigator::ActiveSceneName() == kIsland; }

void SoakPlayer::PlayTheIsland(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  // With this player's own hand: the last plan may have been another player's, or the screen's. The phone's rows and
  // the kiosks' boards are stepped through with arrows, which the screen has no buttons for.
  _hand = ButtonHandOf(player);
  if (OnTheIsland()) _beenOnTheIsland = true;
  if (!OnTheIsland()) {
    ++_islandTries;
    // From the town: the travel page's last row.
    OpenPhone();
    Travel(kIslandRow);
    _hands.ThenWait(1);
    return;
  }
  if (frog->isSeated()) {
    // In the cannon, on a bike or a trampoline's seat: off again, or fired.
    _hands.Press(_hand, _hands.Chance(0.5) ? kJump : kCollect);
    _hands.ThenWait(_hands.Uniform(0.5, 2));
    return;
  }
  switch (_hands.Pick({5, 3, 2, 1})) {
    case 0: {
      // To a kiosk's stool; E opens its board, Right steps through its destinations, and Down and Submit start one.
      std::vector<Ref<SceneObject>> stools;
      for (const auto& stool : FindAllInScenes<game::zvKioskProcess>()) stools.push_back(stool->Owner());
      GoToTheNearest(player, OnFoot(frog), stools, kCollect);
      _hands.ThenWait(1);
      for (int step = _hands.Number(0, 2); step > 0; --step) {
        _hands.Press(_hand, kRight);
        _hands.ThenWait(0.3);
      }
      _hands.Press(_hand, kDown);
      _hands.ThenWait(0.2);
      _hands.Press(_hand, kSubmit);
      _hands.ThenWait(1.5);
      break;
    }
    case 1: {
      // Through a shell of the hunt that is still out.
      std::vector<Ref<SceneObject>> shells;
      for (const auto& shell : FindAllInScenes<game::zvItemPickup>()) shells.push_back(shell->Owner());
      GoToTheNearest(player, OnFoot(frog), shells, std::nullopt);
      break;
    }
    case 2: Walk(); break;
    default:
      // Home to the town: the menu button opens the games' menu, whose last row leads to the main menu, and the main
      // menu's road leads to the town.
      OpenPhone();
      _offTheIsland = true;
      break;
  }
}

bool SoakPlayer::PlanTheWayOffTheIsland() {
  if (!_offTheIsland) return false;
  if (!OnTheIsland()) {
    _offTheIsland = false;
    return false;
  }
  const auto row = FindText(kGoMainMenu);
  if (!row) {
    // The menu did not come (the frog was in a seat, or the press was lost): the island's plans go on.
    _offTheIsland = false;
    return false;
  }
  _offTheIsland = false;
  if (_hand == Hand::Fingers || _hands.Chance(0.3)) {
    TapOrClick(row->pixels.Center());
  } else {
    for (int step = 0; step < kGamesMenuRows - 1; ++step) {
      _hands.Press(_hand, kDown);
      _hands.ThenWait(0.15);
    }
    _hands.Press(_hand, kSubmit);
  }
  _hands.ThenWait(1);
  return true;
}

void Watch::LookAtTheIsland() {
  const bool there = game::zvSceneNavigator::ActiveSceneName() == kIsland;
  if (there != seen.onTheIsland) {
    seen = {.onTheIsland = there};
    Count(there ? Activity::Island : Activity::IslandLeft);
  }
  if (!there) return;
  bool open = false;
  for (const auto& panel : FindAllInScenes<game::zvUIKioskPanel>()) open = open || panel->Owner()->IsActive();
  const Ref<game::zvAvatar> frog = FirstFrog();
  const Vec3 at = frog ? frog->location() : Vec3(0);
  if (open && !seen.panelOpen) Count(Activity::KioskBoard);
  if (!open && seen.panelOpen && frog) {
    seen.boardAt = at;
    seen.framesSinceBoard = 0;
  }
  seen.panelOpen = open;
  // A board that closes and carries the frog off within two seconds started its event.
  if (seen.boardAt && frog && ++seen.framesSinceBoard < 2 * kFramesPerSecond) {
    if (Distance(*seen.boardAt, at) > 10) {
      Count(Activity::KioskEvent);
      seen.boardAt.reset();
    }
  } else {
    seen.boardAt.reset();
  }
  int taken = 0;
  for (const auto& hunt : FindAllInScenes<game::zvItemCollectionReward>()) taken += hunt->collectedItems;
  if (taken > seen.shellsTaken) Count(Activity::Shell, taken - seen.shellsTaken);
  seen.shellsTaken = taken;
}

}  // namespace soak
