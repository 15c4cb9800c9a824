// The soak's hands in the yard beyond the car park, for what the yard's general hands reach too seldom: up the depot's
// ladder, which the climbing hands then take on, onto a bench of the town, and the mystery toilet's bowl. Until a save
// holds the plunger the bowl does not show, so the hands carry the plunger from the mast's foot to its cabinet first,
// and then leave the town by the phone for the room; from the next visit to the town on, they carry a crate or a
// bottle to the bowl and throw it in. Until each of these has come off once in a run, the frog is drawn to them from
// anywhere in the town; from far off, once the travel page lists one of the yard's toilets, it goes there by the phone.
// Any walk between the town and the yard opens the town gate first, by its lever or its button, when it stands shut
// across the way.

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/activity_seats.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/core/climbing_surface.h"
#include "game/mechanics/doors/gates.h"
#include "game/mechanics/setpieces/climbing_ladder.h"
#include "game/mechanics/spawn_points.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/npc/bots/perception_manager.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/save/profiles/save_data_manager.h"
#include "soak_player.h"

namespace soak {
namespace {

/// From the plunger by the mast round the cage and west of the mystery toilet, clear of the arch, to the front of the
/// plunger's cabinet, into its trigger.
constexpr Vec3 kToTheCabinet[] = {{20, 0, 178}, {20, 0, 160}, {21, 0, 151}, {25, 0, 151}, {25, 0, 154.6f}};
/// West of the bowl, facing it: a throw from here lands in it.
constexpr Vec3 kBeforeTheBowl{22.4f, 0, 170};
constexpr Vec3 kBowl{26, 0, 170};
constexpr float kThrowables = 6;  ///< Metres from the bowl within which the crates and the bottle lie.
/// Of the frog's heading along the way to the bowl's middle, at least, for a throw that lands in it.
constexpr float kFacing = 0.97f;
/// Of the stick, lining up the throw: a slow step on a pad or the screen, and enough for the keys, which press
/// nothing below about 0.4 along an axis.
constexpr float kLiningUp = 0.6f;
constexpr int kFlushAnswer = 3 * 60;  ///< Frames after a throw within which the bowl flushes what landed in it.
/// Out from a bench's middle, before its front, where Collect reaches its seat.
constexpr float kBeforeTheBench = 1.1f;
constexpr float kAcrossTheTown = 500;
/// The yard's toilets as the travel page names them, once someone has left through one; the frog comes out of the
/// cubicle a ten-second walk from the plunger and the bowl.
constexpr std::string_view kYardToilets[] = {"yardtoilet", "quicktoilet", "wardrobetoilet"};
/// Metres from the yard's middle over the ground beyond which the phone is the way there: a walk across the town
/// takes minutes, and often ends limp among the townsfolk or the traffic.
constexpr float kByPhoneFrom = 100;

/// The town gate's lever by the gatehouse on the car park's side and its button on the yard's, each with the spot
/// before it from which Collect reaches it.
constexpr Vec3 kBeforeTheLever{-17, 0, 120.3f};
constexpr Vec3 kBeforeTheButton{-17, 0, 132.5f};
/// The most that the gate takes to open, or to shut and open again, and a little over.
constexpr double kGateSeconds = 2 * (game::zvVoverizDoor::kTurnSeconds + game::zvVoverizDoor::kOpenSeconds) + 2;
/// Frames after a press within which a gate at rest sets off, and the most presses made at its switch; frames of a step
/// back from the switch, and the most of a slow walk up to it until it is in view.
constexpr int kGateAnswer = 60;
constexpr int kGatePresses = 4;
constexpr int kGateStepBack = 15;
constexpr int kGateWalkUp = 90;
constexpr float kUnderTheSwitch = 0.55f;  ///< Metres over the ground: nearer, the frog stands against its post.

/// Of the yard's hands' steps.
constexpr size_t kToThePlunger = 2;
constexpr size_t kThrowIn = 4;

// What has come off once in a run.
constexpr unsigned kClimbed = 1;
constexpr unsigned kSat = 2;
constexpr unsigned kPlungerIn = 4;
constexpr unsigned kThrownIn = 8;

bool PlungerIsIn() {
  return game::zvSaveDataManager::GetBoolean(game::zvSaveDataManager::KEYS, game::zvMysteryToiletUnlock::kKey);
}

std::optional<Vec3> OnItsFeet(const Ref<game::zvAvatar>& frog) {
  if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
  return frog->controllerManager()->GetCorePosition();
}

bool Holds(const Ref<game::zvAvatar>& frog, const Ref<SceneObject>& thing) {
  const auto props = frog ? frog->propManager() : nullptr;
  if (!props || !thing) return false;
  for (const auto& item : props->carriedItems()) {
    if (item && item->Owner() == thing) return true;
  }
  return false;
}

bool HoldsAnything(const Ref<game::zvAvatar>& frog) {
  const auto props = frog ? frog->propManager() : nullptr;
  return props && !props->carriedItems().IsEmpty();
}

float Across(const Vec3& one, const Vec3& other) { return Length(Vec3(one.x - other.x, 0, one.z - other.z)); }

/// Within the fence that the town gate closes.
bool InTheYard(const Vec3& at) { return std::abs(at.x) < 31 && at.z > 128 && at.z < 196; }

Ref<game::zvVoverizDoor> TheGate() {
  const List<Ref<game::zvVoverizDoor>> gates = FindAllInScenes<game::zvVoverizDoor>();
  return gates.IsEmpty() ? nullptr : gates.First();
}

bool StandsOpen(const Ref<game::zvVoverizDoor>& gate) { return gate->isOpen && !gate->doorAnimating; }

std::vector<Ref<SceneObject>> Benches() {
  std::vector<Ref<SceneObject>> benches;
  for (const auto& seat : FindAllInScenes<game::zvSittingAvatarController>()) {
    const Ref<SceneObject> bench = seat->Owner()->Parent();
    if (bench && bench->IsActive() && seat->Owner()->Name() == "seat") benches.push_back(bench);
  }
  return benches;
}

}  // namespace

double SoakPlayer::YardHandsWeight(bool inTheYard) {
  // A run goes to them until each has come off once, or for a fair number of tries; the plunger's steps strongly,
  // as the worlds, the bell and the catalogue draw a run early too, and the frog plans on foot only some fifty
  // times in half an hour; once the bowl shows, its throw, the last of the steps, most of all.
  constexpr unsigned kAll = kClimbed | kSat | kThrownIn;
  constexpr int kMostTries = 24;
  constexpr int kMostEagerTries = 8;
  const auto bowl = game::zvMysteryToiletController::GetInstance();
  const bool shows = bowl && bowl->Owner()->IsActive();
  if (shows) _homeForTheBowl = false;
  if (_yardTries >= kMostTries) return inTheYard ? 40 : 3;
  if (shows && !(_yardDone & kThrownIn)) return 1500;
  if (!(_yardDone & kThrownIn) && _yardTries < kMostEagerTries) return 1500;
  if ((_yardDone & kAll) != kAll) return 240;
  return inTheYard ? 40 : 3;
}

bool SoakPlayer::ToThePlungerFirst() {
  // The plunger's steps take the longest of the town's uses, and a run that comes to them late does not finish them:
  // they come first, once a run.
  if (std::exchange(_plungerFirst, true)) return false;
  const Ref<SceneObject> plunger = World::Get().FindByName("magic plunger");
  if (!plunger || !plunger->IsActive() || PlungerIsIn()) return false;
  _yardStepNext = kToThePlunger;
  return true;
}

void SoakPlayer::AwayForTheBowl(const Ref<game::zvPlayer>& player) {
  // To the room, whose hands come home again at once.
  fmt::print("soak: away for the mystery bowl\n");
  _homeForTheBowl = true;
  _hand = ButtonHandOf(player);  // The travel page's rows take arrows.
  OpenPhone();
  TravelTo(kRoom);
  _hands.ThenWait(2);
}

bool SoakPlayer::ByPhoneIntoTheYard(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const List<game::zvSpawnLocationData> places = game::zvSpawnPointManager::savedLocations();
  for (const std::string_view toilet : kYardToilets) {
    for (const auto& place : places) {
      if (place.destination != toilet) continue;
      fmt::print("soak: into the yard by the phone, to the {}\n", toilet);
      _hand = ButtonHandOf(player);
      OpenPhone();
      TravelTo(toilet);
      _hands.ThenWait(3);
      OutOfACubicle(player, [frog] { return OnItsFeet(frog); });
      return true;
    }
  }
  return false;
}

void SoakPlayer::ThroughTheGate(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                                const Vec3& goal, const std::shared_ptr<bool>& lost) {
  const Ref<game::zvVoverizDoor> gate = TheGate();
  const std::optional<Vec3> from = where();
  if (!gate || !gate->Owner()->IsActive() || !from || InTheYard(*from) == InTheYard(goal) || StandsOpen(gate)) return;
  const bool inside = InTheYard(*from);
  const Ref<SceneObject> control = gate->Owner()->Find(inside ? "yard button" : "power switch");
  if (!control) return;
  WalkTheWay(player, where, inside ? kBeforeTheButton : kBeforeTheLever, 0.5f, lost);
  FaceIt(player, where, control, lost);
  // Collect once it rests shut and the idea bulb shows the switch in view, held for a few frames, and a wait until it
  // stands open; one on its way is waited for. Where the switch is not in view (too close under it, or off to a side),
  // the frog steps back from it and up to it again until it is, as a player does; a press that sets nothing going is
  // followed by another such walk-up and press.
  const Hand hand = _hand;
  _hands.Then([this, hand, player, where, control, gate, lost, held = -1, idle = 0, back = 0, up = 0, presses = 0,
               frames = static_cast<int>(kGateSeconds * 60)]() mutable {
    if (held > 0 && --held == 0) _hands.Up(hand, kCollect);
    const std::optional<Vec3> at = where();
    if (*lost || !gate || !at || StandsOpen(gate) || --frames <= 0) {
      if (held > 0) _hands.Up(hand, kCollect);
      _hands.Push(hand, Vec2(0));
      if (frames <= 0 || !at) *lost = true;
      return false;
    }
    if (gate->doorAnimating || gate->isOpen || held > 0) return true;
    if (held == 0 && ++idle < kGateAnswer) return true;  // Whether the press set it going.
    if (presses >= kGatePresses) return true;            // Waits out its time.
    const Ref<game::zvAvatar> frog = player && player->hasAvatar() ? player->avatar : nullptr;
    const auto sees = frog ? frog->physiology()->perceptionManager() : nullptr;
    const bool inView = sees && sees->hasFocus && Distance(sees->focus, control->Position() + Vec3(0, 1.2f, 0)) < 0.6f;
    if (back > 0) {
      --back;
      _hands.Push(hand, StickToward(player, control->Position(), *at) * 0.6f);
      return true;
    }
    if (!inView && up < kGateWalkUp && Across(*at, control->Position()) > kUnderTheSwitch) {
      ++up;
      _hands.Push(hand, StickToward(player, *at, control->Position()) * 0.6f);
      return true;
    }
    _hands.Push(hand, Vec2(0));
    if (!inView) {
      back = kGateStepBack;
      up = 0;
      return true;
    }
    _hands.Down(hand, kCollect);
    held = 6;
    idle = 0;
    up = 0;
    ++presses;
    return true;
  });
}

void SoakPlayer::ClimbOrFlush(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const auto where = [frog] { return OnItsFeet(frog); };
  const auto bowl = game::zvMysteryToiletController::GetInstance();
  const bool shows = bowl && bowl->Owner()->IsActive();
  const Ref<SceneObject> plunger = World::Get().FindByName("magic plunger");
  std::vector<Ref<SceneObject>> ladders;
  for (const auto& ladder : FindAllInScenes<game::zvClimbingLadder>()) {
    if (ladder->climbingSurface) ladders.push_back(ladder->climbingSurface->Owner());
  }
  const std::vector<Ref<SceneObject>> benches = Benches();
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  // Once the plunger is in, the town has to load again before the bowl shows: away by the phone, to the room.
  const bool awaitsTheBowl = !shows && PlungerIsIn();
  // While the bowl shows and has not flushed, its throw comes before the ladder and the benches, which the yard's
  // general hands reach too.
  const bool throwPending = shows && !(_yardDone & kThrownIn);
  const auto undone = [this, throwPending](unsigned what, double weight) {
    return _yardDone & what || throwPending ? weight / 3 : weight;
  };
  // Home from the trip that made the bowl show, straight to it; in the yard by the phone, on with what that was for.
  const bool home = std::exchange(_toTheBowl, false);
  if (home) fmt::print("soak: home for the mystery bowl, which {}\n", shows ? "shows" : "does not show");
  const bool straightThere = home && throwPending;
  const std::optional<size_t> byPhone = std::exchange(_yardStepNext, std::nullopt);
  const size_t pick =
      straightThere ? kThrowIn
      : byPhone     ? *byPhone
                    : _hands.Pick({ladders.empty() ? 0.0 : undone(kClimbed, 3), benches.empty() ? 0.0 : undone(kSat, 3),
                               !shows && plunger && !awaitsTheBowl ? 8.0 : 0.0, awaitsTheBowl ? 6.0 : 0.0,
                               shows ? undone(kThrownIn, 12) : 0.0, throwPending ? 0.0 : 4.0});
  const std::optional<Vec3> from = where();
  if (!byPhone && (pick == kToThePlunger || pick == kThrowIn) && from && Across(*from, kYard) > kByPhoneFrom &&
      ByPhoneIntoTheYard(player, frog)) {
    _yardStepNext = pick;
    return;
  }
  ++_yardTries;
  fmt::print("soak: the yard's hands, step {}{}\n", pick,
             plunger || shows || PlungerIsIn() ? "" : ", no magic plunger");
  switch (pick) {
    case 0:  // To the foot of the ladder and Collect: the climbing hands go on from there.
      GoToTheNearest(player, where, ladders, kCollect, kAcrossTheTown);
      _hands.ThenWait(1);
      _hands.ThenDo([this, frog] {
        if (frog && frog->controllerManager()->IsControllerActive(game::kClimbingLadderController)) {
          _yardDone |= kClimbed;
        }
      });
      break;
    case 1: {  // Before the nearest bench, facing it, Collect; a while seated, and up again by Jump or Collect.
      const auto nearest = std::ranges::min_element(benches, {}, [&](const Ref<SceneObject>& bench) {
        const std::optional<Vec3> at = where();
        return at ? Across(bench->Position(), *at) : 0;
      });
      const Ref<SceneObject> bench = *nearest;
      const Vec3 front =
          bench->Position() + Normalized(Vec3(bench->Forward().x, 0, bench->Forward().z)) * kBeforeTheBench;
      WalkTheWay(player, where, front, 0.4f, lost);
      FaceIt(player, where, bench, lost);
      _hands.Then([this, hand, frog, lost] {
        if (*lost) return false;
        _hands.Press(hand, kCollect);
        _hands.ThenWait(1.5);
        _hands.ThenDo([this, frog] {
          if (frog && frog->isSeated()) _yardDone |= kSat;
        });
        _hands.ThenWait(_hands.Uniform(1, 6));
        _hands.Press(hand, _hands.Chance(0.5) ? kJump : kCollect);
        _hands.ThenWait(_hands.Uniform(0.5, 2));
        return false;
      });
      break;
    }
    case 2:  // The plunger to its cabinet.
      fmt::print("soak: to the magic plunger at {} from {}\n", plunger->Position(), where().value_or(Vec3(0)));
      if (!Holds(frog, plunger)) {
        GoToTheNearest(player, where, {plunger}, std::nullopt, kAcrossTheTown);
        UpToAndCollect(player, where, plunger, lost);
        _hands.ThenWait(1);
      }
      _hands.Then([frog, plunger, where, lost] {
        *lost = !Holds(frog, plunger);
        fmt::print("soak: at the magic plunger, {}, the frog at {}\n", *lost ? "not holding it" : "holding it",
                   where().value_or(Vec3(0)));
        return false;
      });
      WalkThrough(player, where, {std::begin(kToTheCabinet), std::end(kToTheCabinet)}, 0.5f, lost);
      _hands.ThenWait(2);
      // In, the bowl shows from the town's next load on: away at once, as below.
      _hands.Then([this, player, where, lost] {
        fmt::print("soak: at the plunger's cabinet{}, the plunger {}, the frog at {}\n",
                   *lost ? " (lost on the way)" : "", PlungerIsIn() ? "in" : "not in", where().value_or(Vec3(0)));
        if (!PlungerIsIn()) return false;
        _yardDone |= kPlungerIn;
        AwayForTheBowl(player);
        return false;
      });
      break;
    case 3: AwayForTheBowl(player); break;
    case 5: UseTheYard(player, frog, kYard, kYardReach); break;  // A door, the lift, the arch, a switch...
    default: {  // Something that lies by the bowl, thrown in from its west rim.
      // What a frog can lift: not what the bowl made big.
      std::vector<Ref<SceneObject>> throwables;
      for (const auto& prop : FindAllInScenes<game::zvPropItem>()) {
        const Ref<SceneObject> thing = prop->Owner();
        const auto magic = thing->Get<game::zvMysteryToiletObject>();
        if (Across(thing->Position(), kBowl) < kThrowables && !(magic && magic->isMagic) &&
            !thing->GetInParents<game::zvAvatar>()) {
          throwables.push_back(thing);
        }
      }
      fmt::print("soak: to the mystery bowl, {} things by it, from {}\n", throwables.size(), where().value_or(Vec3(0)));
      if (throwables.empty() && !HoldsAnything(frog)) return Walk();
      // By the town's ways to the west of the bowl, clear of the toilet itself, and up to the nearest.
      WalkTheWay(player, where, kBeforeTheBowl, 0.5f, lost);
      _hands.ThenDo([where, lost] {
        fmt::print("soak: {} the mystery bowl's rim, the frog at {}\n", *lost ? "lost on the way to" : "at",
                   where().value_or(Vec3(0)));
      });
      if (!HoldsAnything(frog)) {
        const Ref<SceneObject> nearest = *std::ranges::min_element(
            throwables, {}, [](const Ref<SceneObject>& thing) { return Across(thing->Position(), kBeforeTheBowl); });
        WalkNear(
            player, where, [nearest] { return nearest ? std::optional(nearest->Position()) : std::nullopt; }, 1.2f,
            lost);
        UpToAndCollect(player, where, nearest, lost);
        _hands.ThenWait(1);
        WalkThrough(player, where, {kBeforeTheBowl}, 0.5f, lost);
      }
      _hands.Then([frog, where, lost] {
        *lost = *lost || !HoldsAnything(frog);
        fmt::print("soak: by the mystery bowl, {}, the frog at {}\n", *lost ? "holding nothing" : "holding a thing",
                   where().value_or(Vec3(0)));
        return false;
      });
      // A slow step toward the middle of the bowl until the frog faces it, as a player lines up a throw; then the
      // throw, and a look whether the bowl takes it.
      _hands.Then([this, hand, player, frog, where, lost, frames = 90]() mutable {
        const std::optional<Vec3> at = *lost ? std::nullopt : where();
        if (!at || --frames <= 0) {
          _hands.Push(hand, Vec2(0));
          return false;
        }
        const Vec3 facing = frog->targetTransform()->Forward();
        const Vec3 toTheBowl = kBowl - *at;
        const bool faces =
            Dot(Normalized(Vec3(facing.x, 0, facing.z)), Normalized(Vec3(toTheBowl.x, 0, toTheBowl.z))) > kFacing;
        _hands.Push(hand, faces ? Vec2(0) : StickToward(player, *at, kBowl) * kLiningUp);
        return !faces;
      });
      _hands.ThenWait(0.3);
      const auto thrown = std::make_shared<Ref<SceneObject>>();
      _hands.Then([this, hand, frog, lost, thrown] {
        if (*lost) return false;
        const auto props = frog->propManager();
        if (props && !props->carriedItems().IsEmpty()) *thrown = props->carriedItems().First()->Owner();
        _hands.Down(hand, kThrow);
        return false;
      });
      _hands.ThenWait(0.1);
      _hands.Release(hand, kThrow);
      _hands.Then([this, bowl, where, lost, thrown, frames = kFlushAnswer]() mutable {
        const bool flushes = !*lost && bowl && bowl->isFlushing;
        if (*lost || !bowl || --frames <= 0 || flushes) {
          fmt::print("soak: {} the mystery bowl, the frog at {}{}\n",
                     *lost     ? "nothing thrown at"
                     : flushes ? "thrown into"
                               : "missed",
                     where().value_or(Vec3(0)),
                     *thrown && !flushes ? fmt::format(", what it threw at {}", (*thrown)->Position()) : "");
          if (flushes) _yardDone |= kThrownIn;
          return false;
        }
        return true;
      });
      _hands.ThenWait(_hands.Uniform(2, 5));
      break;
    }
  }
}

}  // namespace soak
