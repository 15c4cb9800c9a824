// The soak's hands on the town's bicycles, moped and segway: over to the nearest and into it, a ride about with a
// hop now and then, and off again with Collect or, where it counts, GetOut.
#include "riding.h"

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/vehicles/seats/two_wheeler_seat_avatar_controllers.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Gesture kHop{Key::Space, Control::Action1, "hop"};
constexpr float kNear = 40;  ///< Metres within which the frog walks straight over to a ride.

}  // namespace

std::optional<Activity> RideOf(const Ref<game::zvAvatar>& frog) {
  const auto manager = frog ? frog->controllerManager() : nullptr;
  const auto seat = manager ? manager->activeController : nullptr;
  if (!seat) return std::nullopt;
  if (seat.Is<game::zvSegwayAvatarController>()) return Activity::Segway;
  if (seat.Is<game::zvBMXAvatarController>()) return Activity::Bike;
  return std::nullopt;
}

std::vector<std::vector<Ref<SceneObject>>> RidesByKind() {
  std::vector<std::vector<Ref<SceneObject>>> kinds(3);
  for (const auto& bike : FindAllInScenes<game::zvBMXAvatarController>()) {
    kinds[bike.Is<game::zvMopedAvatarController>() ? 1 : 0].push_back(bike->Owner());
  }
  for (const auto& segway : FindAllInScenes<game::zvSegwayAvatarController>()) kinds[2].push_back(segway->Owner());
  std::erase_if(kinds, [](const auto& rides) { return rides.empty(); });
  return kinds;
}

void SoakPlayer::GoRiding(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  // A kind first, then the nearest of it: the segway stands among the bicycles, which would else be nearer nearly
  // always.
  const std::vector<std::vector<Ref<SceneObject>>> kinds = RidesByKind();
  if (kinds.empty() || !where()) return Walk();
  const std::vector<Ref<SceneObject>>& rides = kinds[_hands.Number(0, static_cast<int>(kinds.size()) - 1)];
  Ref<SceneObject> nearest;
  float best = kInfinity;
  for (const Ref<SceneObject>& ride : rides) {
    const float distance = Distance(ride->Position(), *where());
    if (distance < best) {
      best = distance;
      nearest = ride;
    }
  }
  const auto lost = std::make_shared<bool>(false);
  if (best > kNear) WalkTheWay(player, where, nearest->Position(), 5, lost);
  // Into it: its trigger seats whoever walks in.
  WalkNear(
      player, where,
      [nearest]() -> std::optional<Vec3> { return nearest ? std::optional(nearest->Position()) : std::nullopt; }, 0.2f,
      lost);
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

void SoakPlayer::PlanRiding(const Ref<game::zvPlayer>& player) {
  const Hand hand = HandOf(player);
  const double seconds = _hands.Uniform(1, 8);
  const float steer = static_cast<float>(_hands.Uniform(-1, 1));
  const Vec2 push(steer, hand == Hand::Keys ? 1.f : 0.f);
  _hands.Hold(hand, kAccelerate);
  _hands.Then([this, hand, push, frames = static_cast<int>(seconds * 60)]() mutable {
    if (hand != Hand::Fingers) _hands.Push(hand, push);
    return --frames > 0;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.Release(hand, kAccelerate);
  // A hop: held for a charge, and let go.
  if (_hands.Chance(0.4)) _hands.Press(hand, kHop, _hands.Uniform(0.1, 0.5));
  switch (_hands.Pick({6, 3, 1})) {
    case 0: break;
    case 1: _hands.Press(hand, kGetOut); break;
    default: _hands.Press(hand, kMenu); break;
  }
  _hands.ThenWait(_hands.Uniform(0.2, 1));
}

}  // namespace soak
