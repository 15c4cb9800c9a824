// The soak's party: from the town to the title's "Party Mode" page with both pads, seats, costumes and the settings
// board in the selection room, last-frog-standing rounds in the arenas, the podium, back to the room, and on to the
// title and the town again.

#include <set>

#include "engine/input/input_device.h"
#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_triggers.h"
#include "game/avatar/selection/character_selection.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/saved_game_mode.h"
#include "game/ui/menus/character_select_settings.h"
#include "game/ui/ui_display.h"
#include "soak_player.h"
#include "support/visible_text.h"
#include "watch.h"

namespace soak {
namespace {

constexpr std::string_view kPartyRoom = "Character_Select_Core";
constexpr std::string_view kArenas[] = {"Lab_windows95", "sewer_singleCrossRoom"};
constexpr std::string_view kPodium = "lab_podiumRoom_A_Core";
/// The title's party page, and the party menu's way back to the room.
constexpr std::string_view kPartyPage = "Connect 2 controllers to play!";
constexpr std::string_view kExitToTheRoom = "Exit To Menu (RAGE QUIT)";
constexpr std::string_view kJoinScreen = "Jump To Join";
constexpr std::string_view kGoToTheTitle = "Go Main Menu";

constexpr Gesture kStart{Key::Escape, Control::Start, ""};
/// Seconds that the join screen's back button is held to go to the title.
constexpr double kHoldBack = 3;

constexpr Hand kPads[] = {Hand::FirstPad, Hand::SecondPad};

std::string Scene() { return game::zvSceneNavigator::ActiveSceneName(); }
bool InAnArena(std::string_view scene) { return std::ranges::find(kArenas, scene) != std::end(kArenas); }

Ref<game::zvCharacterSelectionAvatarController> SeatOf(const Ref<game::zvAvatar>& frog) {
  const auto manager = frog && frog->hasControllerManager ? frog->controllerManager() : nullptr;
  return manager ? manager->activeController.As<game::zvCharacterSelectionAvatarController>() : nullptr;
}

/// The frogs of the players in the party's scenes.
List<Ref<game::zvAvatar>> Frogs() {
  List<Ref<game::zvAvatar>> frogs;
  if (!game::zvPlayerManagement::IsFound()) return frogs;
  for (const Ref<game::zvPlayer>& player : game::zvPlayerManagement::Instance()->players) {
    if (player && player->avatar) frogs.Add(player->avatar);
  }
  return frogs;
}

/// Where a frog falls to its end: beside the bridge of the death volume's pit or channel.
std::optional<Vec3> TheDrop() {
  const auto drop = FindInScenes<game::zvDeathTriggerAvatarController>();
  if (!drop) return std::nullopt;
  const Vec3 at = drop->Owner()->Position();
  return Vec3(at.x + 1.5f, 0, at.z);
}

}  // namespace

bool SoakPlayer::AtTheParty() {
  const std::string scene = Scene();
  return scene == kPartyRoom || scene == kPodium || InAnArena(scene);
}

void SoakPlayer::GoToTheParty() {
  // By the phone to the title, as when leaving the town; the menus then take the party's way.
  _toTheParty = true;
  OpenPhone();
}

bool SoakPlayer::PlanTheWayToTheParty() {
  if (!_toTheParty) return false;
  // Both pads go in, to play; the first takes the menus.
  for (const Hand pad : kPads) {
    if (!_hands.IsPlugged(pad)) {
      _hands.Plug(pad);
      _hands.ThenWait(0.5);
      return true;
    }
  }
  if (FindText(kPartyPage)) {
    // Its back row has the focus first.
    _hands.Press(Hand::FirstPad, kDown);
    _hands.ThenWait(0.2);
    _hands.Press(Hand::FirstPad, kSubmit);
  } else if (FindText("Play Game")) {
    _hands.Press(Hand::FirstPad, kRight);
    _hands.ThenWait(0.2);
    _hands.Press(Hand::FirstPad, kSubmit);
  } else {
    return false;
  }
  _hands.ThenWait(_hands.Uniform(0.5, 1.5));
  return true;
}

void SoakPlayer::PlanParty() {
  if (_toTheParty) {
    // Arrived: a match or two, then home.
    _toTheParty = false;
    _partyMatches = _hands.Number(1, 2);
  }
  for (const Hand pad : kPads) {
    if (!_hands.IsPlugged(pad)) {
      _hands.Plug(pad);
      _hands.ThenWait(0.5);
      return;
    }
  }
  const std::string scene = Scene();
  if (scene == kPartyRoom) return PlanThePartyRoom();
  if (scene == kPodium) {
    // A look at the podium, then the party menu's way back to the room.
    if (FindText(kExitToTheRoom)) {
      _hands.Press(Hand::FirstPad, kDown);
      _hands.ThenWait(0.2);
      _hands.Press(Hand::FirstPad, kSubmit);
    } else {
      _hands.ThenWait(_hands.Uniform(1, 4));
      _hands.Press(Hand::FirstPad, kStart);
    }
    _hands.ThenWait(_hands.Uniform(0.5, 1.5));
    return;
  }
  PlanTheArena();
}

void SoakPlayer::PlanThePartyRoom() {
  if (game::zvCharacterSelectionManager::SettingsActive()) return PlanTheBoard();
  bool anySeated = false;
  for (const Hand pad : kPads) {
    const Ref<game::zvPlayer> player = PlayerOnPad(pad);
    const auto seat = player ? SeatOf(player->avatar) : nullptr;
    anySeated = anySeated || seat;
    if (_partyMatches <= 0) {
      // Home time: off the plinth (B un-readies first).
      if (seat) {
        _hands.Press(pad, kCancel);
        _hands.ThenWait(_hands.Uniform(0.3, 0.8));
        return;
      }
      continue;
    }
    if (!player || !player->avatar) {
      // A joins, and the frog comes at its home on its plinth.
      _hands.Press(pad, kSubmit);
      _hands.ThenWait(_hands.Uniform(0.5, 1.5));
      return;
    }
    if (!seat) {
      // A frog that left its seat walks back onto its plinth from beside it.
      const Ref<game::zvAvatar> frog = player->avatar;
      const Ref<SceneObject> plinth = World::Get().FindByName(fmt::format("plinth {}", player->identity));
      if (!plinth || frog->isDead()) return _hands.ThenWait(1);
      _hand = pad;
      WalkNear(
          player,
          [frog]() -> std::optional<Vec3> {
            if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
            return frog->controllerManager()->GetCorePosition();
          },
          [plinth]() -> std::optional<Vec3> { return plinth->Position(); }, 0.3f, std::make_shared<bool>(false));
      _hands.ThenDo([this, pad] { _hands.Push(pad, Vec2(0)); });
      return;
    }
    if (!seat->CharacterIsReady()) {
      // A costume or two, a spin, and ready.
      for (int step = _hands.Number(0, 3); step > 0; --step) {
        _hands.Press(pad, _hands.Chance(0.5) ? kLeft : kRight);
        _hands.ThenWait(_hands.Uniform(0.2, 0.6));
      }
      if (_hands.Chance(0.3)) {
        const Vec2 spin(_hands.Chance(0.5) ? 1.f : -1.f, 0);
        _hands.Then([this, pad, spin, frames = _hands.Number(20, 90)]() mutable {
          _hands.Push(pad, spin);
          return --frames > 0;
        });
        _hands.ThenDo([this, pad] { _hands.Push(pad, Vec2(0)); });
      }
      _hands.Press(pad, kSubmit);
      _hands.ThenWait(_hands.Uniform(0.5, 1));
      return;
    }
  }
  if (_partyMatches <= 0 && !anySeated) {
    // Off the plinths, the room's menu leads to the title; before anyone joined, the join screen's back button does.
    if (const auto row = FindText(kGoToTheTitle)) {
      TapOrClick(row->pixels.Center());
    } else if (FindText(kJoinScreen)) {
      _hands.Press(Hand::FirstPad, kCancel, kHoldBack);
    } else {
      _hands.Press(Hand::FirstPad, kStart);
    }
    _hands.ThenWait(1);
    return;
  }
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

void SoakPlayer::PlanTheBoard() {
  const auto page = FindInScenes<game::zvUICharacterSelectScenarioPanel>();
  if (!page) return _hands.ThenWait(0.5);
  const int rows = static_cast<int>(page->selectableElements.Count());
  if (rows <= 1) {
    // The crown leaves only its scenario, and no GO MATCH: back to last frog standing.
    _hands.Press(Hand::FirstPad, kLeft);
  } else if (_hands.Chance(0.5) && page->selectedElement > 0 && page->selectedElement < rows - 1) {
    // A look at the choices of the row on the way: the level, the rounds, the item, the weapons, the switches.
    _hands.Press(Hand::FirstPad, _hands.Chance(0.5) ? kLeft : kRight);
  } else if (page->selectedElement < rows - 1) {
    _hands.Press(Hand::FirstPad, kDown);
  } else {
    _hands.Press(Hand::FirstPad, kSubmit);  // GO MATCH.
    --_partyMatches;
  }
  _hands.ThenWait(_hands.Uniform(0.2, 0.8));
}

void SoakPlayer::PlanTheArena() {
  const auto players = game::zvPlayerManagement::GetPlayers();
  // The round is won: after the winner's 3 s, A on either pad goes on.
  for (const Ref<game::zvPlayer>& player : players) {
    if (player && game::zvUIDisplay::IsUILayerOpen(player, "winner_vsmode")) {
      _hands.ThenWait(_hands.Uniform(3, 5));
      _hands.Press(kPads[_hands.Number(0, 1)], kSubmit);
      _hands.ThenWait(1);
      return;
    }
  }
  if (FindText(kExitToTheRoom)) {
    // A party menu opened by chance closes again.
    _hands.Press(kPads[_hands.Number(0, 1)], kCancel);
    _hands.ThenWait(0.5);
    return;
  }
  const List<Ref<game::zvAvatar>> frogs = Frogs();
  if (frogs.IsEmpty()) return _hands.ThenWait(0.5);
  const Ref<game::zvAvatar> frog = frogs[_hands.Number(0, static_cast<int>(frogs.Count()) - 1)];
  const Ref<game::zvPlayer> player = frog->player();
  if (!player) return _hands.ThenWait(0.5);
  _hand = HandOf(player);
  if (frog->isDead()) {
    _hands.ThenWait(_hands.Uniform(0.5, 2));
    return;
  }
  if (frog->isLimp()) {
    _hands.Press(_hand, kStand);
    _hands.ThenWait(_hands.Uniform(0.5, 1.5));
    return;
  }
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isDead() || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  const Ref<game::zvAvatar> other = frogs.Count() > 1 ? frogs[frogs[0] == frog ? 1 : 0] : nullptr;
  const auto lost = std::make_shared<bool>(false);
  switch (_hands.Pick({4, 4, 2, 2, 1})) {
    case 0:  // Into the pit or the channel: the round's end.
      if (const std::optional<Vec3> drop = TheDrop()) {
        WalkNear(
            player, where, [drop] { return std::optional<Vec3>(*drop); }, 0.5f, lost);
      }
      break;
    case 1:  // Up to the other frog, and a swing at it.
      WalkNear(
          player, where,
          [other]() -> std::optional<Vec3> {
            if (!other || other->isDead()) return std::nullopt;
            return other->controllerManager()->GetCorePosition();
          },
          1.2f, lost);
      _hands.ThenDo([this, lost] {
        if (!*lost) _hands.Press(_hand, kAttack);
      });
      break;
    case 2: {
      // To a bat or a gun of the match, and Collect.
      std::vector<Ref<SceneObject>> weapons;
      if (const Ref<SceneObject> laid = World::Get().FindByName("weapons")) {
        for (const Ref<SceneObject>& set : laid->Children()) {
          if (!set->IsActive()) continue;
          for (const Ref<SceneObject>& weapon : set->Children()) weapons.push_back(weapon);
        }
      }
      GoTo(player, where, weapons, kCollect);
      break;
    }
    case 3: _hands.Press(_hand, kShoot); break;
    default: _hands.Press(_hand, kJump); break;
  }
  _hands.ThenWait(_hands.Uniform(0.2, 1));
}

Ref<game::zvPlayer> SoakPlayer::PlayerOnPad(Hand pad) const {
  if (!game::zvPlayerManagement::IsFound() || !_hands.IsPlugged(pad)) return nullptr;
  const std::string_view name = kPadNames[pad == Hand::FirstPad ? 0 : 1];
  for (const Ref<game::zvPlayer>& player : game::zvPlayerManagement::Instance()->players) {
    if (player && player->Device && player->Device->Name() == name && !player->disconnected) return player;
  }
  return nullptr;
}

void Watch::LookAtTheParty() {
  // A round may load the arena that the last one played in: the round's number tells them apart.
  const std::string scene = Scene();
  const bool party = scene == kPodium || InAnArena(scene);
  const int round = party && game::zvSavedGameMode::GetInstance() ? game::zvSavedGameMode::currentRound() : 0;
  if (scene != _partyScene || round != _partyRound) {
    _partyScene = scene;
    _partyRound = round;
    _hailed.clear();
    if (InAnArena(scene)) Count(Activity::PartyRound);
    if (scene == kPodium) Count(Activity::Podium);
  }
  if (!InAnArena(scene) || !game::zvPlayerManagement::IsFound()) return;
  for (const Ref<game::zvPlayer>& player : game::zvPlayerManagement::Instance()->players) {
    if (!player || !game::zvUIDisplay::IsUILayerOpen(player, "winner_vsmode")) continue;
    if (_hailed.insert(player->identity).second) {
      Count(player->identity == 1 ? Activity::PartyWinOne : Activity::PartyWinTwo);
    }
  }
}

}  // namespace soak
