// The soak's hands on Game Island: there from the town by the travel page, to a kiosk's stool and along its board to
// START EVENT, a little play at the venue it leads to, through a shell of the hunt, about the plaza, and home again by
// the games' menu and the main menu; and what the watch counts there.

#include "engine/object/clock.h"
#include "engine/object/world.h"
#include "game/activities/item_collection_reward.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/kiosks/kiosk_activity.h"
#include "game/ui/menus/kiosk_panels.h"
#include "game/ui/menus/menu_layers.h"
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
constexpr std::string_view kReturnToKiosks = "Return To Kiosks";
constexpr int kReturnToKiosksRow = 1;
constexpr std::string_view kGoMainMenu = "Go Main Menu";
constexpr int kGoMainMenuRow = 4;
/// Seconds of a visit to the island, its kiosks' events and venues, before the frog mostly goes home.
constexpr float kIslandStay = 240;
/// A frog that lies limp through so many island plans in a row, pressing Stand, is taken back to the kiosks: the
/// range's cannon fires it out over the sea, where it cannot stand.
constexpr int kMostLimpPlans = 3;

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
  std::optional<Vec3> boardAt;  ///< Where the frog sat while a board was last up, for a while after it closed.
  int framesSinceBoard = 0;
};
IslandSeen seen;

/// Whether a kiosk's board is up: its menu drawn for whoever sits at the stool.
bool ABoardIsOpen() {
  for (const auto& menu : FindAllInScenes<game::zvUIKioskMenuLayer>()) {
    if (menu->IsEnabled() && menu->Owner()->IsActive()) return true;
  }
  return false;
}

/// A venue's part by its path below the venues, or nothing.
Ref<SceneObject> VenuePart(std::string_view path) {
  const Ref<SceneObject> venues = World::Get().FindByName("venues");
  return venues ? venues->Find(path) : nullptr;
}

float FlatDistance(const Vec3& one, const Vec3& other) { return Length(Vec3(one.x - other.x, 0, one.z - other.z)); }

Ref<game::zvAvatar> FirstFrog() {
  if (!game::zvPlayerManagement::IsFound()) return nullptr;
  for (const auto& player : game::zvPlayerManagement::Instance()->players) {
    if (player && player->hasAvatar()) return player->avatar;
  }
  return nullptr;
}

}  // namespace

double SoakPlayer::IslandWeight() const {
  // Among the first trips of a run, which other worlds and places draw the frog to with weights in the hundreds; the
  // travel page of a world leads there too.
  constexpr int kMostTries = 10;
  return !_beenOnTheIsland && _islandTries < kMostTries ? 160 : 16;
}

bool SoakPlayer::OnTheIsland() { return game::zvSceneNavigator::ActiveSceneName() == kIsland; }

void SoakPlayer::PlayTheIsland(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  // With this player's own hand: the last plan may have been another player's, or the screen's. The phone's rows and
  // the kiosks' boards are stepped through with arrows, which the screen has no buttons for.
  _hand = ButtonHandOf(player);
  if (OnTheIsland()) _beenOnTheIsland = true;
  if (OnTheIsland() && _onTheIslandSince < 0) _onTheIslandSince = Clock::Now();
  if (!OnTheIsland()) {
    _onTheIslandSince = -1;
    ++_islandTries;
    // From the town or a world: the travel page's last row.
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
  if (frog->isLimp() && !frog->isDead()) {
    if (++_limpOnTheIsland > kMostLimpPlans) {
      // Down in the sea: the games' menu's Return To Kiosks.
      _limpOnTheIsland = 0;
      OpenPhone();
      _backToTheKiosks = true;
      return;
    }
    // Let off a seat, a kiosk's stool among them, the frog tumbles: up again.
    _hands.Press(_hand, kStand);
    _hands.ThenWait(_hands.Uniform(0.5, 1.5));
    return;
  }
  _limpOnTheIsland = 0;
  // Home once the island has had its share of a visit, so that the rest of a run goes to the town.
  const bool stayedLongEnough = Clock::Now() - _onTheIslandSince > kIslandStay;
  switch (_hands.Pick({5, 3, 2, stayedLongEnough ? 40.0 : 1.0, AtAVenue(frog) ? 6.0 : 0.0})) {
    case 0: {
      // To a kiosk's stool. Stopped before it, E seats the frog and opens its board, pressed again if the first did
      // not; Up to the picture row, Right steps through its destinations, and Down and Submit start one, or now and
      // then, Down twice, EXIT.
      std::vector<Ref<SceneObject>> stools;
      for (const auto& stool : FindAllInScenes<game::zvKioskProcess>()) stools.push_back(stool->Owner());
      GoToTheNearest(player, OnFoot(frog), stools, std::nullopt);
      const Hand hand = _hand;
      const int steps = _hands.Number(0, 2);
      const bool exits = _hands.Chance(0.1);
      _hands.Then([this, hand, steps, exits, frames = 0]() mutable {
        constexpr int kSettle = kFramesPerSecond / 2;
        constexpr int kAgain = 2 * kFramesPerSecond;
        constexpr int kMostFrames = 4 * kFramesPerSecond;
        if (ABoardIsOpen()) {
          // The board's rows, queued behind this step, which is the plan's last.
          _hands.ThenWait(0.5);
          // A board opens again on the row it was left on: up to its picture row first.
          for (int up = 0; up < 2; ++up) {
            _hands.Press(hand, kUp);
            _hands.ThenWait(0.2);
          }
          for (int step = steps; step > 0; --step) {
            _hands.Press(hand, kRight);
            _hands.ThenWait(0.3);
          }
          for (int down = exits ? 2 : 1; down > 0; --down) {
            _hands.Press(hand, kDown);
            _hands.ThenWait(0.2);
          }
          _hands.Press(hand, kSubmit);
          _hands.ThenWait(1.5);
          return false;
        }
        if (frames == kSettle || frames == kAgain) _hands.Down(hand, kCollect);
        if (frames == kSettle + 6 || frames == kAgain + 6) _hands.Up(hand, kCollect);
        return ++frames < kMostFrames;
      });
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
    case 4: PlayTheVenue(player, frog); break;  // Only near a venue's start, after an event, or walked there.
    default:
      // Home to the town: the menu button opens the games' menu, whose last row leads to the main menu, and the main
      // menu's road leads to the town.
      OpenPhone();
      _offTheIsland = true;
      break;
  }
}

bool SoakPlayer::AtAVenue(const Ref<game::zvAvatar>& frog) {
  constexpr float kNearAVenue = 15;  // m from its start.
  const Vec3 at = frog->controllerManager()->GetCorePosition();
  for (const std::string_view start : {"parkour/low start", "parkour/high start", "trampolines/start",
                                       "beach field/start", "trash dash/start", "bmx/start"}) {
    const Ref<SceneObject> part = VenuePart(start);
    if (part && FlatDistance(part->Position(), at) < kNearAVenue) return true;
  }
  return false;
}

void SoakPlayer::PlayTheVenue(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const Vec3 at = frog->controllerManager()->GetCorePosition();
  const auto nearest = [&](std::initializer_list<std::string_view> paths) {
    Ref<SceneObject> best;
    for (const std::string_view path : paths) {
      const Ref<SceneObject> part = VenuePart(path);
      if (part && (!best || FlatDistance(part->Position(), at) < FlatDistance(best->Position(), at))) best = part;
    }
    return best;
  };
  const Ref<SceneObject> start = nearest({"parkour/low start", "parkour/high start", "trampolines/start",
                                          "beach field/start", "trash dash/start", "bmx/start"});
  if (!start) return Walk();
  const std::string venue = start->Parent() ? start->Parent()->Name() : std::string();
  const auto parts = [&](std::string_view stem, int count) {
    std::vector<Ref<SceneObject>> found;
    for (int i = 1; i <= count; ++i) {
      if (const Ref<SceneObject> part = VenuePart(fmt::format("{}/{} {}", venue, stem, i))) found.push_back(part);
    }
    return found;
  };
  if (venue == "parkour") {
    // Up the steps or across the towers, hopping at each toward the next, as far as the frog gets.
    const bool towers = start == VenuePart("parkour/high start");
    HopAlong(player, OnFoot(frog), towers ? parts("tower", 3) : parts("step", 5));
  } else if (venue == "trampolines") {
    std::vector<Ref<SceneObject>> trampolines;
    for (int i = 0; i < 3; ++i) {
      if (const Ref<SceneObject> one = VenuePart(fmt::format("trampolines/trampoline {}", i))) {
        trampolines.push_back(one);
      }
    }
    GoToTheNearest(player, OnFoot(frog), trampolines, kJump);
    for (int bounce = _hands.Number(1, 3); bounce > 0; --bounce) {
      _hands.Press(_hand, kJump);
      _hands.ThenWait(_hands.Uniform(0.6, 1.2));
    }
  } else if (venue == "beach field") {
    // A run across the sand to one of the goals.
    const Ref<SceneObject> goal = VenuePart(_hands.Chance(0.5) ? "beach field/goal west" : "beach field/goal east");
    if (!goal) return Walk();
    WalkTheWay(player, OnFoot(frog), goal->Position(), 2, std::make_shared<bool>(false));
  } else if (venue == "trash dash") {
    // A bit of litter picked up, and thrown toward the nearer bin.
    std::vector<Ref<SceneObject>> litter;
    for (const Ref<SceneObject>& bit : parts("litter", 20)) {
      if (bit->IsActive()) litter.push_back(bit);
    }
    GoToTheNearest(player, OnFoot(frog), litter, kCollect);
    const Ref<SceneObject> bin = nearest({"trash dash/bin west", "trash dash/bin east"});
    if (bin) GoToTheNearest(player, OnFoot(frog), {bin}, kThrow);
  } else {
    // At the BMX: into one of its bikes, which seats the frog; the riding plans take it on from there.
    GoToTheNearest(player, OnFoot(frog), parts("bike", 3), std::nullopt);
  }
}

void SoakPlayer::HopAlong(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                          const std::vector<Ref<SceneObject>>& tops) {
  constexpr float kOnTop = 0.8f;                     // m across the ground from the top's middle.
  constexpr int kHopEvery = 50;                      // frames
  constexpr int kJumpHeld = 20;                      // frames
  constexpr int kMostFrames = 6 * kFramesPerSecond;  // at one top
  const Hand hand = _hand;
  for (const Ref<SceneObject>& top : tops) {
    _hands.Then([this, hand, player, where, top, frames = 0]() mutable {
      const std::optional<Vec3> at = player ? where() : std::nullopt;
      if (!top || !at || FlatDistance(top->Position(), *at) < kOnTop || ++frames > kMostFrames) {
        _hands.Up(hand, kJump);
        _hands.Push(hand, Vec2(0));
        return false;
      }
      _hands.Push(hand, StickToward(player, *at, top->Position()));
      if (frames % kHopEvery == 1) _hands.Down(hand, kJump);
      if (frames % kHopEvery == kJumpHeld) _hands.Up(hand, kJump);
      return true;
    });
    _hands.ThenWait(_hands.Uniform(0.2, 0.6));
  }
}

bool SoakPlayer::PlanTheWayOffTheIsland() {
  if (!_offTheIsland && !_backToTheKiosks) return false;
  const bool home = _offTheIsland;
  _offTheIsland = _backToTheKiosks = false;
  if (!OnTheIsland()) return false;
  const auto row = FindText(home ? kGoMainMenu : kReturnToKiosks);
  // The menu did not come (the frog was in a seat, or the press was lost): the island's plans go on.
  if (!row) return false;
  if (_hand == Hand::Fingers || _hands.Chance(0.3)) {
    TapOrClick(row->pixels.Center());
  } else {
    for (int step = 0; step < (home ? kGoMainMenuRow : kReturnToKiosksRow); ++step) {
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
  // A board is up while its menu is drawn; the menu's object stays active once it is hidden.
  const bool open = ABoardIsOpen();
  const Ref<game::zvAvatar> frog = FirstFrog();
  const Vec3 at = frog ? frog->location() : Vec3(0);
  if (open && !seen.panelOpen) Count(Activity::KioskBoard);
  if (open && frog) {
    // Where the frog sits at the stool: the event's teleport may carry it off in the frame that the board closes.
    seen.boardAt = at;
    seen.framesSinceBoard = 0;
  }
  seen.panelOpen = open;
  // A board that closes and has the frog carried off within three seconds started its event; EXIT leaves it by the
  // kiosk.
  constexpr float kCarriedOff = 10;  // m
  if (!open && seen.boardAt && frog && ++seen.framesSinceBoard < 3 * kFramesPerSecond) {
    if (Distance(*seen.boardAt, at) > kCarriedOff) {
      Count(Activity::KioskEvent);
      seen.boardAt.reset();
    }
  } else if (!open) {
    seen.boardAt.reset();
  }
  int taken = 0;
  for (const auto& hunt : FindAllInScenes<game::zvItemCollectionReward>()) taken += hunt->collectedItems;
  if (taken > seen.shellsTaken) Count(Activity::Shell, taken - seen.shellsTaken);
  seen.shellsTaken = taken;
}

}  // namespace soak
