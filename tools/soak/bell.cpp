// The soak's hands at the purge bell: up the tower's fire escape, into the bell on the roof till it tolls, and down the
// stairs again.

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/mechanics/setpieces/bell_toll.h"
#include "game/players/player.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr int kMostTries = 4;
constexpr int kPushes = 4;  ///< Walks into the bell, as a player tries, before giving up on it.

/// At the foot of the stairs on the tower's east side.
constexpr Vec3 kFoot{18.4f, 0, 18.5f};
// The flights run north and south along the tower's east wall, the odd ones (x 18.4) against it climbing south, the
// even ones (x 20.2) beside them climbing north; each landing spans both, at z 9.1 in the south and 16.9 in the north.
constexpr float kOddFlights = 18.4f;
constexpr float kEvenFlights = 20.2f;
constexpr float kSouthLandings = 9.1f;
constexpr float kNorthLandings = 16.9f;
constexpr int kFlights = 7;
/// Off the top landing onto the roof, 19.6 m up; then where the bell hangs a few steps to the south.
constexpr Vec3 kOntoTheRoof{16.3f, 0, 9.3f};
constexpr Vec3 kBeforeTheBell{13, 0, 13.2f};
constexpr Vec3 kTheBell{13, 0, 10.6f};
/// Turns on a landing are taken within this, on flights 1.7 m wide.
constexpr float kOnTheStairs = 0.35f;

/// The corners of the fire escape from its foot to the top landing.
std::vector<Vec3> UpTheStairs() {
  std::vector<Vec3> corners;
  for (int flight = 0; flight < kFlights; ++flight) {
    const bool odd = flight % 2 == 0;
    const float x = odd ? kOddFlights : kEvenFlights;
    const float top = odd ? kSouthLandings : kNorthLandings;
    corners.emplace_back(x, 0, top);
    if (flight + 1 < kFlights) corners.emplace_back(odd ? kEvenFlights : kOddFlights, 0, top);
  }
  return corners;
}

}  // namespace

double SoakPlayer::BellWeight() const {
  if (!_bellRung && _bellTries < kMostTries) return _bellTries == 0 ? 1500 : 400;
  return 3;
}

void SoakPlayer::RingTheBell(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const Ref<SceneObject> tower = World::Get().FindByName("tower bell");
  const Ref<game::zvBellToll> bell = tower ? tower->Get<game::zvBellToll>() : nullptr;
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  if (!bell || !where()) return Walk();
  ++_bellTries;
  fmt::print("soak: to the tower's bell from {}\n", *where());
  const Hand hand = _hand;
  const auto lost = std::make_shared<bool>(false);
  const std::vector<Vec3> up = UpTheStairs();
  WalkTheWay(player, where, kFoot, 0.6f, lost);
  WalkThrough(player, where, up, kOnTheStairs, lost);
  WalkThrough(player, where, {kOntoTheRoof, kBeforeTheBell}, 0.5f, lost);
  // Walked into hard from a few steps off, it swings out and tolls; back, and again, till it has.
  const auto rang = std::make_shared<bool>(false);
  for (int push = 0; push < kPushes; ++push) {
    _hands.Then([this, hand, player, where, bell, lost, rang, frames = 150]() mutable {
      const std::optional<Vec3> at = *lost || *rang || !bell ? std::nullopt : where();
      if (!at || --frames <= 0) return false;
      _hands.Push(hand, StickToward(player, *at, kTheBell));
      return true;
    });
    _hands.Then([this, hand, bell, rang, frames = 90]() mutable {
      _hands.Push(hand, Vec2(0));
      if (bell && bell->activeDong) {
        *rang = true;
        _bellRung = true;
      }
      return --frames > 0;
    });
    _hands.Then([this, hand, player, where, lost, rang, frames = 240]() mutable {
      const std::optional<Vec3> at = *lost || *rang ? std::nullopt : where();
      if (!at || --frames <= 0 || Length(Vec3(at->x - kBeforeTheBell.x, 0, at->z - kBeforeTheBell.z)) < 0.4f)
        return false;
      _hands.Push(hand, StickToward(player, *at, kBeforeTheBell));
      return true;
    });
  }
  // Down the way it came: off the roof onto the top landing, and down the flights to the foot.
  std::vector<Vec3> down{kBeforeTheBell, kOntoTheRoof};
  down.insert(down.end(), up.rbegin(), up.rend());
  down.push_back(kFoot);
  WalkThrough(player, where, down, kOnTheStairs, lost);
  _hands.ThenDo([frog, lost, rang] {
    const std::string at = frog ? fmt::format("{}", frog->controllerManager()->GetCorePosition()) : "gone";
    fmt::print("soak: from the tower's bell, {}, {}, the frog at {}\n", *rang ? "rung" : "not rung",
               *lost ? "lost on the way" : "down again", at);
  });
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

}  // namespace soak
