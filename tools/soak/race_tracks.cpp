// The soak's hands for the Race Tracks: there from the town by the travel page or the old station's iris door, over to
// an older car or the cart and into its seat, a drive about with the pedals, the steering and the handbrake, out again
// by Collect, and now and then home to the town by the travel page.

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/legacy/cars/car_control.h"
#include "game/players/player.h"
#include "game/props/carried/item_placement.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Gesture kReverse{Key::S, Control::LeftTrigger, "reverse"};
constexpr Gesture kHandbrake{Key::Space, Control::RightBumper, ""};
constexpr Gesture kSteerLeft{Key::A, Control::LeftStickLeft, ""};
constexpr Gesture kSteerRight{Key::D, Control::LeftStickRight, ""};

/// The scene, and the travel page's destination.
constexpr std::string_view kRaceTracks = "raceTracksTest";
/// Metres from a seat's volume at which the frog is in it; seconds that a walk to one may take.
constexpr float kInTheSeat = 0.5f;
constexpr double kMostSecondsToASeat = 25;

/// The oval's south barrier, which a frog walks round at either end: its line and its ends, and where to pass them.
constexpr float kBarrierZ = 35.5f;
constexpr float kBarrierWest = -3;
constexpr float kBarrierEast = 73;
constexpr Vec3 kRoundTheWestEnd{-6, 0, kBarrierZ};
constexpr Vec3 kRoundTheEastEnd{76, 0, kBarrierZ};

/// Where to walk first on the way from `from` to `to`: past an end of the barrier when it stands between.
Vec3 FirstStop(const Vec3& from, const Vec3& to) {
  const bool across = (from.z < kBarrierZ) != (to.z < kBarrierZ);
  const bool behind = from.x > kBarrierWest && from.x < kBarrierEast;
  if (!across || !behind) return to;
  return Distance(from, kRoundTheWestEnd) + Distance(kRoundTheWestEnd, to) <
                 Distance(from, kRoundTheEastEnd) + Distance(kRoundTheEastEnd, to)
             ? kRoundTheWestEnd
             : kRoundTheEastEnd;
}

/// The older car or cart whose seat holds the frog, if one does.
Ref<game::Trelvane::CarControl> OlderCarOf(const Ref<game::zvFrogData>& frog) {
  const auto placement = frog && frog->IsLocked() ? frog->GetPlayerPlacement() : nullptr;
  return placement ? placement->Owner()->GetInParents<game::Trelvane::CarControl>() : nullptr;
}

}  // namespace

double SoakPlayer::RaceTracksWeight() const {
  constexpr int kMostTries = 8;
  return !_droveAnOlderCar && _raceTracksTries < kMostTries ? 60 : 10;
}

bool SoakPlayer::AtTheRaceTracks() { return World::Get().ActiveScene()->Name() == kRaceTracks; }

bool SoakPlayer::InAnOlderCar(const Ref<game::zvFrogData>& frog) { return static_cast<bool>(OlderCarOf(frog)); }

void SoakPlayer::GoToTheRaceTracks(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  ++_raceTracksTries;
  const std::vector<Ref<SceneObject>> doors = StationDoors();
  if (doors.empty() || _hands.Chance(0.5)) {
    _hand = ButtonHandOf(player);  // The travel page's rows take arrows.
    OpenPhone();
    TravelTo(kRaceTracks);
    _hands.ThenWait(2);
    return;
  }
  // The first of the station's doors is the iris to the Race Tracks.
  WalkIntoAStationDoor(
      player,
      [frog]() -> std::optional<Vec3> {
        if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
        return frog->controllerManager()->GetCorePosition();
      },
      doors.front());
  _hands.ThenWait(_hands.Uniform(5, 7));  // The iris takes 5 s to close.
}

void SoakPlayer::TakeAnOlderCar(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog) {
  // The volumes of the seats of the older cars and the cart that are free.
  std::vector<Ref<SceneObject>> seats;
  for (const auto& volume : FindAllInScenes<game::zvInteraction::zvFrogTriggerPlacement>()) {
    const auto placement = volume->placement;
    if (volume->Owner()->GetInParents<game::Trelvane::CarControl>() && placement && placement->IsAvailable()) {
      seats.push_back(volume->Owner());
    }
  }
  if (seats.empty() || !frog) return Walk();
  const Ref<SceneObject> seat = seats[_hands.Number(0, static_cast<int>(seats.size()) - 1)];
  const Hand hand = _hand;
  _hands.Then([this, hand, player, frog, seat, frames = static_cast<int>(kMostSecondsToASeat * 60)]() mutable {
    const bool walking =
        frog && !frog->isKilled && !frog->IsLocked() && frog->GetMovementState() == game::zvFrogMovementState::WALKING;
    if (!seat || !walking || --frames <= 0) return false;
    const Vec3 at = frog->GetLocation();
    if (Length((seat->Position() - at) * Vec3(1, 0, 1)) < kInTheSeat) return false;
    _hands.Push(hand, StickToward(player, at, FirstStop(at, seat->Position())));
    return true;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.ThenWait(1);
}

void SoakPlayer::DriveTheOlderCar(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog) {
  const Hand hand = HandOf(player);
  _droveAnOlderCar = true;
  switch (_hands.Pick({6, 2, 2, 1, 1})) {
    case 0: {  // Drives on, steering a little now and then.
      const bool back = _hands.Chance(0.2);
      _hands.Hold(hand, back ? kReverse : kAccelerate);
      for (int turn = _hands.Number(1, 4); turn > 0; --turn) {
        const Gesture& steer = _hands.Chance(0.5) ? kSteerLeft : kSteerRight;
        _hands.ThenWait(_hands.Uniform(0.3, 1.5));
        _hands.Hold(hand, steer);
        _hands.ThenWait(_hands.Uniform(0.2, 1));
        _hands.Release(hand, steer);
      }
      _hands.Release(hand, back ? kReverse : kAccelerate);
      break;
    }
    case 1:  // A slide on the handbrake, flat out and turning.
      _hands.Hold(hand, kAccelerate);
      _hands.ThenWait(_hands.Uniform(1, 3));
      _hands.Hold(hand, kHandbrake);
      _hands.Hold(hand, _hands.Chance(0.5) ? kSteerLeft : kSteerRight);
      _hands.ThenWait(_hands.Uniform(0.5, 1.5));
      _hands.Release(hand, kSteerLeft);
      _hands.Release(hand, kSteerRight);
      _hands.Release(hand, kHandbrake);
      _hands.Release(hand, kAccelerate);
      break;
    case 2: _hands.Press(hand, kReverse, _hands.Uniform(0.5, 3)); break;  // Brakes, and backs.
    case 3: _hands.ThenWait(_hands.Uniform(0.5, 2)); break;               // Sits a while.
    default:                                                              // Out by Collect, and maybe home.
      _hands.Press(hand, kCollect);
      _hands.ThenWait(1.5);
      if (_hands.Chance(0.4)) {
        _hand = ButtonHandOf(player);
        OpenPhone();
        TravelTo(kTown);
        _hands.ThenWait(2);
      }
      break;
  }
  (void)frog;
}

}  // namespace soak
