// The soak's hands at the handheld games: over to one, picked up, looked at, a game played a while with the buttons,
// now and then a long press of Time, then the look ended and, often, the game put down again.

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

/// Games played in a run before the hands are drawn to them no more than to anything else, and the most walks made for
/// them.
constexpr int kGamesWanted = 2;
constexpr int kMostTries = 10;

bool LooksAtAGame(const Ref<game::zvAvatar>& frog) {
  const auto props = frog ? frog->propManager() : nullptr;
  if (!props || frog->controllerManager()->activeControllerName != "examine_controller") return false;
  return std::ranges::any_of(props->carriedItems(), [](const auto& item) {
    return item && item->Owner()->template GetInChildren<game::zvLCDDevice>();
  });
}

}  // namespace

double SoakPlayer::HandheldWeight() const {
  return _handheldsPlayed < kGamesWanted && _handheldTries < kMostTries ? 40 : 6;
}

void SoakPlayer::PlayAHandheld(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  std::vector<Ref<SceneObject>> games;
  for (const auto& device : FindAllInScenes<game::zvLCDDevice>()) games.push_back(device->Owner());
  if (games.empty()) return Walk();
  ++_handheldTries;
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  const std::optional<Vec3> from = where();
  if (!from) return Walk();
  const Ref<SceneObject> nearest = *std::ranges::min_element(games, {}, [&](const Ref<SceneObject>& game) {
    return Length(Vec3(game->Position().x - from->x, 0, game->Position().z - from->z));
  });
  // Each lies on the back of a bench, to be taken from before it, on its south side.
  const auto lost = std::make_shared<bool>(false);
  WalkTheWay(player, where, nearest->Position() + Vec3(0, 0, -kBeforeIt), 0.3f, lost);
  // Up to it until it is in view, and Collect, which picks it up; those queued below come after.
  const Hand hand = HandOf(player);
  UpToAndCollect(player, where, nearest, lost);
  _hands.ThenWait(0.5);
  _hands.Press(hand, kLook);
  _hands.ThenWait(0.8);
  _hands.ThenDo([this, frog] { _handheldsPlayed += LooksAtAGame(frog); });
  _hands.Press(hand, _hands.Chance(0.5) ? kGameA : kGameB);
  for (int press = _hands.Number(4, 20); press > 0; --press) {
    _hands.Press(hand, _hands.Chance(0.5) ? kGameLeft : kGameRight);
    _hands.ThenWait(_hands.Uniform(0.2, 1.5));
  }
  if (_hands.Chance(0.2)) _hands.Press(hand, kTime, _hands.Uniform(1, 5));
  _hands.Press(hand, kStopLooking);
  _hands.ThenWait(0.6);
  if (_hands.Chance(0.6)) _hands.Press(hand, kCollect);
}

}  // namespace soak
