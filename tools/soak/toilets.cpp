// The soak's hands at the yard's toilets: up to a cubicle's doorway, which faces south toward the gate, in through it,
// a wait while the door is shut, and Collect or Jump to be let out; the wardrobe toilet hands the frog on to its
// wardrobe, which Collect or Stand hands back, and the quick toilet throws it out by itself. Out in the yard again,
// the frog gets up. Now and then the yard's pad beside them, walked onto from the south in the same way.

#include <fmt/format.h>

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/avatar/controllers/wardrobe_avatar_controller.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "soak_player.h"

namespace soak {
namespace {

/// The cubicles, each with its doorway to the south, and the pad south of the arch.
constexpr std::string_view kToilets[] = {"travel/toilets/toilet", "travel/toilets/quick toilet",
                                         "travel/toilets/wardrobe toilet"};
constexpr std::string_view kYardPad = "travel/yard pad";
/// Metres south of a cubicle's or the pad's middle, straight before its way in, where the walk in begins.
constexpr float kBeforeTheDoor = 2.2f;
constexpr float kAtTheDoor = 0.4f;  ///< Metres: near enough to the spot before the door to walk straight in.
/// Frames of a walk in before a frog that is not inside has missed the way in.
constexpr int kWalkIn = 4 * 60;
/// A toilet holds its frog for 2 s before anything happens; a press made after this is answered.
constexpr double kShutIn = 2.2;
/// The most that one stay takes, in frames, a wardrobe's too, before the hands let go of it.
constexpr int kMostStay = 25 * 60;
constexpr int kPressFrames = 6;
/// Of the stays, those followed by something else of the yard, within this many metres over the ground.
constexpr double kOnInTheYard = 0.5;
constexpr float kAboutTheYard = 30;
/// Metres south of the doorway, clear of the yard's row of toilets, where the frog walks once up.
constexpr float kOutOfTheWay = 4;
/// Metres from a cubicle's middle over the ground within which a frog stands inside it.
constexpr float kInside = 0.8f;
/// Frames that a frog thrown out is given to get up, and then to walk out of the cubicle.
constexpr int kGettingUp = 4 * 60;
constexpr int kWalkOut = 4 * 60;
/// Frames between asks to be let out of a toilet, and the most spent asking.
constexpr int kAskAgain = 60;
constexpr int kLetOut = 12 * 60;

/// The toilet or the wardrobe that holds the frog, if one does.
bool InAToilet(const Ref<game::zvAvatar>& frog) {
  const auto manager = frog && frog->hasControllerManager ? frog->controllerManager() : nullptr;
  const Ref<game::zvAvatarController> active = manager ? manager->activeController : nullptr;
  return active && (active.Is<game::zvPortalooAvatarController>() || active.Is<game::zvWardrobeAvatarController>());
}

std::optional<Vec3> OnItsFeet(const Ref<game::zvAvatar>& frog) {
  if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
  return frog->controllerManager()->GetCorePosition();
}

Vec3 Flat(const Vec3& direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

float FlatDistance(const Vec3& one, const Vec3& other) { return Length(Vec3(one.x - other.x, 0, one.z - other.z)); }

}  // namespace

void SoakPlayer::OutOfACubicle(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where) {
  // A frog that tumbles out may get up again just inside the doorway, where the walking mesh, which leaves the
  // cubicles out, finds the nearest way on behind a wall: it walks straight out through the doorway first.
  // One that the toilet took in again as it got up there is shut in, and on its feet as the walk sees it: Collect
  // asks to be let out.
  const Hand hand = _hand;
  _hands.Then([this, hand, player, where, door = std::optional<Vec3>(), frames = 0, shut = 0]() mutable {
    const Ref<game::zvAvatar> frog = player && player->hasAvatar() ? player->avatar : nullptr;
    if (InAToilet(frog) && shut < kLetOut) {
      if (shut % kAskAgain == 0) _hands.Down(hand, kCollect);
      if (shut % kAskAgain == kPressFrames) _hands.Up(hand, kCollect);
      ++shut;
      return true;
    }
    const std::optional<Vec3> at = where();
    if (!door) {
      if (!at) return false;
      for (const std::string_view name : kToilets) {
        const Ref<SceneObject> toilet = World::Get().FindByName(name);
        if (toilet && FlatDistance(toilet->Position(), *at) < kInside) {
          door = toilet->Position() * Vec3(1, 0, 1) + Flat(toilet->Forward()) * kBeforeTheDoor;
        }
      }
      if (!door) return false;
    }
    if (!at || ++frames > kWalkOut || FlatDistance(*at, *door) < kAtTheDoor) {
      _hands.Push(hand, Vec2(0));
      return false;
    }
    _hands.Push(hand, StickToward(player, *at, *door) * 0.7f);
    return true;
  });
}

double SoakPlayer::ToiletWeight(bool inTheYard) const {
  // Until a toilet has been used twice in a run, or tried a fair number of times, the frog is drawn to them from
  // anywhere in the town, and strongly before the first: early in a run the worlds and the trail draw it too, and a
  // stay is soon over. After that mostly from the yard.
  constexpr int kWanted = 2;
  constexpr int kMostTries = 8;
  if (_toiletsUsed < kWanted && _toiletTries < kMostTries) return _toiletsUsed == 0 ? 400 : 60;
  return inTheYard ? 10 : 2;
}

void SoakPlayer::UseAToilet(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  // Mostly a cubicle; the pad a fifth of the time.
  const bool toThePad = _hands.Chance(0.2);
  const Ref<SceneObject> thing = World::Get().FindByName(
      toThePad ? kYardPad : kToilets[_hands.Number(0, static_cast<int>(std::size(kToilets)) - 1)]);
  if (!thing || !thing->IsActive() || !OnItsFeet(frog)) return Walk();
  if (!toThePad) ++_toiletTries;
  fmt::print("soak: into the {}\n", thing->Name());
  const auto where = [frog] { return OnItsFeet(frog); };
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  // Hands free first.
  if (!frog->propManager()->carriedItems().IsEmpty()) {
    _hands.Press(hand, kThrow);
    _hands.ThenWait(0.7);
  }
  // The way in faces along the thing's forward.
  const Vec3 out = Flat(thing->Forward());
  const Vec3 door = thing->Position() * Vec3(1, 0, 1);
  WalkTheWay(player, where, door + out * kBeforeTheDoor, kAtTheDoor, lost);
  // Straight in, through the middle of the doorway, until something else holds the frog.
  _hands.Then([this, hand, player, frog, where, door, lost, frames = kWalkIn]() mutable {
    const std::optional<Vec3> at = *lost ? std::nullopt : where();
    if (!at || --frames <= 0 || frog->controllerManager()->IsControllerActive(game::kSceneController)) {
      _hands.Push(hand, Vec2(0));
      return false;
    }
    _hands.Push(hand, StickToward(player, *at, door) * 0.7f);
    return true;
  });
  if (toThePad) {
    // The pad sends the frog on after a few seconds, to the square's pad, which drops it.
    _hands.ThenWait(_hands.Uniform(4, 7));
    BackOnItsFeet(frog);
    return;
  }
  // Inside: Collect or Jump once the door has been shut a while, and again now and then, until the frog is out; in
  // the wardrobe, Collect or Stand.
  _hands.Then([this, hand, frog, counted = false, frames = 0, next = static_cast<int>(_hands.Uniform(kShutIn, 5) * 60),
               pressed = std::optional<Gesture>()]() mutable {
    if (!InAToilet(frog) || frames > kMostStay) {
      if (pressed) _hands.Up(hand, *pressed);
      return false;
    }
    if (!counted) {
      counted = true;
      ++_toiletsUsed;
    }
    ++frames;
    if (pressed && frames >= next + kPressFrames) {
      _hands.Up(hand, *pressed);
      pressed.reset();
      next = frames + static_cast<int>(_hands.Uniform(1.5, 4) * 60);
    } else if (!pressed && frames >= next) {
      const bool wardrobe = frog->controllerManager()->activeController.Is<game::zvWardrobeAvatarController>();
      pressed = _hands.Chance(0.5) ? kCollect : (wardrobe ? kStand : kJump);
      _hands.Down(hand, *pressed);
    }
    return true;
  });
  // Out through the door, tumbling: up again, and a few steps away from the row.
  _hands.ThenWait(1.5);
  BackOnItsFeet(frog);
  _hands.Then([frog, frames = kGettingUp]() mutable { return !OnItsFeet(frog) && --frames > 0; });
  OutOfACubicle(player, where);
  WalkThrough(player, where, {door + out * kOutOfTheWay}, 0.8f, std::make_shared<bool>(false));
  _hands.ThenWait(_hands.Uniform(0.3, 1));
  // Now and then, being in the yard, on to something else of it: its depot's doors, lift and ladder among them.
  if (_hands.Chance(kOnInTheYard)) {
    _hands.ThenDo([this, player, frog] {
      if (player && OnItsFeet(frog)) {
        UseTheYard(player, frog, frog->controllerManager()->GetCorePosition(), kAboutTheYard);
      }
    });
  }
}

}  // namespace soak
