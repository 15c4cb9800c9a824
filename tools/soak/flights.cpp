// The soak's hands away from the town, in the worlds that the travel page leads to: about the flight school, into its
// helicopter, airship and biplane or behind a drone's remote, onto the Moon's lander, up, about and out again, and
// home.

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_triggers.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/controllers/camera_prop_controllers.h"
#include "game/props/prop_item.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "game/vehicles/seats/airplane_pilot_avatar_controller.h"
#include "game/vehicles/seats/lander_seat_avatar_controller.h"
#include "soak_player.h"

namespace soak {
namespace {

// Space is the throttle of the helicopter and the biplane and lifts a drone; the lander's thrust is Jump.
constexpr Gesture kThrottle{Key::Space, Control::RightTrigger, "jump"};
constexpr Gesture kThrust{Key::Space, Control::Action1, "jump"};
constexpr Gesture kAscend{Key::C, Control::Action2, "ascend"};
// Looks through the remote that the frog holds: the left mouse, or X on a pad.
constexpr Gesture kLookThrough{Key::L, Control::Action3, "", Mouse::Left};

bool IsAircraft(const Ref<game::zvAvatarController>& seat) {
  return seat && (seat.Is<game::zvHeliCopterPilotAvatarController>() || seat.Is<game::zvBlimpPilotAvatarController>() ||
                  seat.Is<game::zvAirplanePilotAvatarController>() || seat.Is<game::zvLunarLanderAvatarController>());
}

// The Moon's base, inside its walls, where a frog has air; the lander stands outside, past the airlock.
constexpr float kBaseHalfWidth = 20;  // m, along x
constexpr float kBaseHalfDepth = 15;  // m, along z
// A step beyond the airlock's outer door.
constexpr Vec3 kOutOfTheAirlock{0, 0, 22};

constexpr float kReachOfASeat = 1.3f;  // m
constexpr double kFansBlow = 1.8;      // s from a step on the airlock's pad

bool InTheBase(const Vec3& at) { return std::abs(at.x) < kBaseHalfWidth && std::abs(at.z) < kBaseHalfDepth; }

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

Ref<game::zvTaranisViewPropController> SoakPlayer::RemoteHeldBy(const Ref<game::zvAvatar>& frog) {
  const auto props = frog ? frog->propManager() : nullptr;
  if (!props) return nullptr;
  for (const auto& remote : FindAllInScenes<game::zvTaranisViewPropController>()) {
    if (remote->prop && props->carriedItems().Contains(remote->prop)) return remote;
  }
  return nullptr;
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
  if (game::zvSceneNavigator::IsFlightSchoolWorld()) _reachedTheFlightSchool = true;
  if (game::zvSceneNavigator::IsMoonWorld()) _reachedTheMoon = true;
  if (_traveller) {
    _hand = ButtonHandOf(player);  // The travel page's rows take arrows.
    // Straight home.
    OpenPhone();
    TravelTo(kTown);
    _hands.ThenWait(1);
    return;
  }
  if (RemoteHeldBy(frog)) return PlanTheRemote(player, frog);
  if (frog->isLimp()) {  // Thrown out of a seat or knocked over: up again, to go on flying.
    _hands.Press(_hand, kStand);
    _hands.ThenWait(_hands.Uniform(0.5, 1.5));
    return;
  }
  const std::vector<Ref<SceneObject>> ways = WaysIntoTheAir();
  std::vector<Ref<SceneObject>> remotes;
  for (const auto& remote : FindAllInScenes<game::zvTaranisViewPropController>()) {
    if (remote->prop && !remote->prop->IsHeld()) remotes.push_back(remote->prop->Owner());
  }
  const auto where = [frog] { return OnItsFeet(frog); };
  // A visit lasts a few minutes: long enough to walk across the field to what stands there, and fly it, and not the
  // whole run.
  switch (_hands.Pick({3, ways.empty() ? 0.0 : 16.0, remotes.empty() ? 0.0 : 6.0, 1, 1, 1.2})) {
    case 0: Walk(); break;
    // A seat's trigger lies some way off across the field: the frog walks the way there and sits as it steps in.
    // One of them, whichever: the nearest would always be the same one.
    case 1:
      if (game::zvSceneNavigator::IsMoonWorld()) return GoToTheLander(player, frog, ways);
      GoToTheNearest(player, where, {ways[_hands.Number(0, static_cast<int>(ways.size()) - 1)]}, std::nullopt);
      break;
    case 2: GoToTheNearest(player, where, remotes, kCollect); break;
    case 3: Fall(); break;
    case 4: _hands.ThenWait(_hands.Uniform(0.5, 3)); break;
    default:
      _hand = ButtonHandOf(player);
      OpenPhone();
      TravelTo(kTown);
      _hands.ThenWait(1);
      break;
  }
}

void SoakPlayer::GoToTheLander(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog,
                               const std::vector<Ref<SceneObject>>& ways) {
  // Outside there is no air: a frog without a helmet walks into the booth that puts one on, and steps out of it.
  const auto where = [frog] { return OnItsFeet(frog); };
  const std::optional<Vec3> at = where();
  if (!at) return;
  const auto lost = std::make_shared<bool>(false);
  const Ref<SceneObject> booth = World::Get().FindByName("helmet booth");
  const auto physiology = frog->physiology();
  if (booth && physiology && physiology->requireAir) {
    WalkTheWay(player, where, booth->Position(), 0.4f, lost);
    _hands.ThenDo([this, hand = _hand] { _hands.Push(hand, Vec2(0)); });
    _hands.ThenWait(2);
    Walk();
    return;
  }
  // Helmeted, from inside the base by the airlock: onto its pad, which lifts the door, and on out through it.
  const Ref<SceneObject> airlock = World::Get().FindByName("airlock");
  const Ref<SceneObject> pad = airlock ? airlock->Find("pad inside") : nullptr;
  if (pad && InTheBase(*at)) {
    WalkTheWay(player, where, pad->Position(), 0.5f, lost);
    // The door rises and the fans blow out the lock, strongly enough to fell a frog in it; then out before it drops.
    _hands.ThenWait(kFansBlow);
    WalkTheWay(player, where, kOutOfTheAirlock, kReachOfASeat, lost);
  }
  GoToTheNearest(player, where, ways, std::nullopt);
}

double SoakPlayer::FlightsWeight() const {
  // Most plans in the town are a walk of a minute or so, and many others draw the frog early in a run.
  constexpr int kMostTries = 8;
  const bool wanted = !_reachedTheFlightSchool || !_reachedTheMoon;
  return wanted && _flightTries < kMostTries ? 120 : 16;
}

void SoakPlayer::GoToFly(const Ref<game::zvPlayer>& player) {
  ++_flightTries;
  std::string_view place = _hands.Chance(0.6) ? kFlightSchool : kMoon;
  if (_reachedTheFlightSchool != _reachedTheMoon) place = _reachedTheFlightSchool ? kMoon : kFlightSchool;
  _hand = ButtonHandOf(player);  // The travel page's rows take arrows, which the screen has no buttons for.
  OpenPhone();
  TravelTo(place);
  _hands.ThenWait(1);
}

void SoakPlayer::PlanTheRemote(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  // Looks through the remote, lifts its drone and flies it about a while, looks up again, and now and then throws the
  // remote away.
  const Hand hand = HandOf(player);
  if (!RemoteHeldBy(frog)->interactionEnabled) {
    if (_hands.Chance(0.35)) {
      _hands.Press(hand, kThrow);
    } else {
      _hands.Press(hand, kLookThrough);
    }
    _hands.ThenWait(_hands.Uniform(0.3, 1));
    return;
  }
  _hands.Hold(hand, kThrottle);
  _hands.ThenWait(_hands.Uniform(0.5, 2.5));
  _hands.Release(hand, kThrottle);
  const Vec2 lean(static_cast<float>(_hands.Uniform(-1, 1)), static_cast<float>(_hands.Uniform(-1, 1)));
  _hands.Then([this, hand, lean, frames = static_cast<int>(_hands.Uniform(1, 4) * 60)]() mutable {
    if (hand != Hand::Fingers) _hands.Push(hand, lean);
    return --frames > 0;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  if (_hands.Chance(0.3)) _hands.Press(hand, kLookUp);
  _hands.ThenWait(_hands.Uniform(0.2, 1));
}

void SoakPlayer::PlanFlying(const Ref<game::zvPlayer>& player) {
  // Spins up and climbs with the throttle or the thrust, leans or drives about a while, climbs or sinks, and now and
  // then gets out.
  const Hand hand = HandOf(player);
  const auto manager = player->avatar ? player->avatar->controllerManager() : nullptr;
  const bool lander = manager && manager->activeController.Is<game::zvLunarLanderAvatarController>();
  // The lander has but its thrust, which on a pad is A: the right trigger is the others' throttle.
  const Gesture climb = lander                        ? kThrust
                        : _hands.Pick({2, 1, 1}) == 0 ? kThrottle
                        : _hands.Chance(0.5)          ? kAscend
                                                      : kThrust;
  _hands.Press(hand, kThrottle);
  _hands.Hold(hand, climb);
  _hands.ThenWait(_hands.Uniform(0.5, 4));
  _hands.Release(hand, climb);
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
