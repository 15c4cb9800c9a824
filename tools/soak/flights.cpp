// The soak's hands away from the town, in the worlds that the travel page leads to: about the flight school, into its
// helicopter and airship, up, about and out again, and home.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_triggers.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Gesture kThrottle{Key::Space, Control::RightTrigger, "jump"};
constexpr Gesture kAccelerate{Key::W, Control::RightTrigger, "accelerate"};
constexpr Gesture kAscend{Key::C, Control::Action2, "ascend"};
constexpr Gesture kGetOut{Key::E, Control::Action4, "exit"};

bool IsAircraft(const Ref<game::zvAvatarController>& seat) {
  return seat && (seat.Is<game::zvHeliCopterPilotAvatarController>() || seat.Is<game::zvBlimpPilotAvatarController>());
}

std::optional<Vec3> OnItsFeet(const Ref<game::zvAvatar>& frog) {
  if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
  return frog->controllerManager()->GetCorePosition();
}

}  // namespace

bool SoakPlayer::AwayInAWorld() {
  return game::zvSceneNavigator::IsFlightSchoolWorld() || game::zvSceneNavigator::IsMoonWorld();
}

bool SoakPlayer::Flies(const Ref<game::zvAvatar>& frog) {
  const auto manager = frog ? frog->controllerManager() : nullptr;
  return manager && IsAircraft(manager->activeController);
}

std::vector<Ref<SceneObject>> SoakPlayer::WaysIntoTheAir() {
  std::vector<Ref<SceneObject>> ways;
  for (const auto& trigger : FindAllInScenes<game::zvTriggerAvatarController>()) {
    if (IsAircraft(trigger->targetController)) ways.push_back(trigger->Owner());
  }
  return ways;
}

void SoakPlayer::PlanAway(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  _hand = HandOf(player);
  if (_traveller) {
    // Straight home: the town is second on the page, after the world it is in.
    OpenPhone();
    Travel(1);
    _hands.ThenWait(1);
    return;
  }
  const std::vector<Ref<SceneObject>> ways = WaysIntoTheAir();
  switch (_hands.Pick({6, ways.empty() ? 0.0 : 10.0, 2, 2, 1})) {
    case 0: Walk(); break;
    case 1:
      GoTo(
          player, [frog] { return OnItsFeet(frog); }, ways, std::nullopt);
      break;
    case 2: Fall(); break;
    case 3: _hands.ThenWait(_hands.Uniform(0.5, 3)); break;
    default:
      OpenPhone();
      Travel(1);
      _hands.ThenWait(1);
      break;
  }
}

void SoakPlayer::PlanFlying(const Ref<game::zvPlayer>& player) {
  // Spins up and climbs with the throttle, leans or drives about a while, climbs or sinks, and now and then gets out.
  const Hand hand = HandOf(player);
  _hands.Press(hand, kThrottle);
  _hands.Hold(hand, _hands.Chance(0.5) ? kThrottle : kAscend);
  _hands.ThenWait(_hands.Uniform(0.5, 3));
  _hands.Release(hand, kThrottle);
  _hands.Release(hand, kAscend);
  const Vec2 lean(static_cast<float>(_hands.Uniform(-1, 1)), static_cast<float>(_hands.Uniform(-1, 1)));
  _hands.Hold(hand, kAccelerate);
  _hands.Then([this, hand, lean, frames = static_cast<int>(_hands.Uniform(1, 6) * 60)]() mutable {
    if (hand != Hand::Fingers) _hands.Push(hand, lean);
    return --frames > 0;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.Release(hand, kAccelerate);
  if (_hands.Chance(0.3)) _hands.Press(hand, kGetOut);
  _hands.ThenWait(_hands.Uniform(0.2, 1));
}

}  // namespace soak
