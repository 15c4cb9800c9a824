// The soak's hands at the handheld games: over to one, picked up, looked at, a game played a while with the buttons,
// now and then a long press of Time, then the look ended and, mostly, the game put down again. Each run goes for
// both games, the one not yet played first.

#include "game/activities/lcd/lcd_device.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Gesture kLook{Key::L, Control::Action3, "examine", Mouse::Left};
constexpr Gesture kGameA{Key::Digit1, Control::LeftBumper, ""};
constexpr Gesture kGameB{Key::Digit2, Control::RightBumper, ""};
constexpr Gesture kTime{Key::Digit3, Control::RightStickButton, ""};
constexpr Gesture kGameLeft{Key::A, Control::Action1, ""};
constexpr Gesture kGameRight{Key::D, Control::Action2, ""};
constexpr Gesture kStopLooking{Key::C, Control::Action4, "stop examining"};
/// Metres south of a game on its bench's back, where a frog stands to take it up.
constexpr float kBeforeIt = 0.85f;

/// Walks made for the games in a run before the hands are drawn to them no more than to anything else, unless both
/// have been played by then.
constexpr int kMostTries = 16;

/// The game that the frog carries, if it carries one.
Ref<SceneObject> GameCarriedBy(const Ref<game::zvAvatar>& frog) {
  const auto props = frog ? frog->propManager() : nullptr;
  if (!props) return nullptr;
  for (const auto& item : props->carriedItems()) {
    if (item && item->Owner()->GetInChildren<game::zvLCDDevice>()) return item->Owner();
  }
  return nullptr;
}

bool LooksAtAGame(const Ref<game::zvAvatar>& frog) {
  return GameCarriedBy(frog) && frog->controllerManager()->activeControllerName == "examine_controller";
}

}  // namespace

double SoakPlayer::HandheldWeight(const Vec3& at) const {
  // Higher still with one in sight, not yet played: a short walk, and few ways to be held up on it.
  constexpr float kNear = 60;
  bool wanted = false, near = false;
  for (const auto& device : FindAllInScenes<game::zvLCDDevice>()) {
    if (_handheldsPlayed.contains(device->Owner()->Name())) continue;
    wanted = true;
    const Vec3 to = device->Owner()->Position() - at;
    near = near || Length(Vec3(to.x, 0, to.z)) < kNear;
  }
  if (!wanted || _handheldTries >= kMostTries) return 6;
  return near ? 240 : 120;
}

void SoakPlayer::PlayAHandheld(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  const std::optional<Vec3> from = where();
  if (!from) return Walk();
  // The game's buttons are the keys' or a pad's.
  const Hand hand = ButtonHandOf(player);
  _hand = hand;
  std::vector<Ref<SceneObject>> games, unplayed;
  for (const auto& device : FindAllInScenes<game::zvLCDDevice>()) {
    games.push_back(device->Owner());
    if (!_handheldsPlayed.contains(device->Owner()->Name())) unplayed.push_back(device->Owner());
  }
  const Ref<SceneObject> carried = GameCarriedBy(frog);
  // A game carried off is played again where the frog is, unless another waits to be played: then it goes down.
  const bool putDown = carried && !unplayed.empty() && std::ranges::find(unplayed, carried) == unplayed.end();
  if (putDown) {
    _hands.Press(hand, kCollect);
    _hands.ThenWait(0.8);
  }
  if (!carried || putDown) {
    // Over to a game not yet played in this run, the nearest of them; once both have been, to the nearer.
    if (games.empty()) return Walk();
    ++_handheldTries;
    const std::vector<Ref<SceneObject>>& choice = unplayed.empty() ? games : unplayed;
    const Ref<SceneObject> nearest = *std::ranges::min_element(choice, {}, [&](const Ref<SceneObject>& game) {
      return Length(Vec3(game->Position().x - from->x, 0, game->Position().z - from->z));
    });
    // What else the frog holds goes down first: its hands are for the game.
    if (const auto props = frog->propManager(); !carried && props && !props->carriedItems().IsEmpty()) {
      _hands.Press(hand, kThrow);
      _hands.ThenWait(0.8);
    }
    // Each lies on the back of a bench, to be taken from before it, on its south side.
    const auto lost = std::make_shared<bool>(false);
    WalkTheWay(player, where, nearest->Position() + Vec3(0, 0, -kBeforeIt), 0.3f, lost);
    // Up to it until it is in view, and Collect, which picks it up; those queued below come after.
    UpToAndCollect(player, where, nearest, lost);
    _hands.ThenWait(0.5);
  }
  _hands.Press(hand, kLook);
  _hands.ThenWait(0.8);
  // Played once a game starts on the screen that the frog looks at.
  _hands.Press(hand, _hands.Chance(0.5) ? kGameA : kGameB);
  _hands.ThenDo([this, frog] {
    if (LooksAtAGame(frog)) _handheldsPlayed.insert(GameCarriedBy(frog)->Name());
  });
  for (int press = _hands.Number(4, 20); press > 0; --press) {
    _hands.Press(hand, _hands.Chance(0.5) ? kGameLeft : kGameRight);
    _hands.ThenWait(_hands.Uniform(0.2, 1.5));
  }
  if (_hands.Chance(0.2)) _hands.Press(hand, kTime, _hands.Uniform(1, 5));
  _hands.Press(hand, kStopLooking);
  _hands.ThenWait(0.6);
  // Mostly put down again where it was played, so that the other stays to be found.
  if (_hands.Chance(0.8)) _hands.Press(hand, kCollect);
}

}  // namespace soak
