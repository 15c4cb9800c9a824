// The soak's hands in the yard beyond the car park, for what the yard's general hands reach too seldom: up the depot's
// ladder, which the climbing hands then take on, and the mystery toilet's bowl. Until a save holds the plunger the bowl
// does not show, so the hands carry the plunger from the mast's foot to its cabinet first; from the next visit to the
// town on, they carry a crate or a bottle to the bowl and throw it in.

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/climbing_surface.h"
#include "game/mechanics/setpieces/climbing_ladder.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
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

}  // namespace

void SoakPlayer::ClimbOrFlush(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const auto where = [frog] { return OnItsFeet(frog); };
  const auto bowl = game::zvMysteryToiletController::GetInstance();
  const bool shows = bowl && bowl->Owner()->IsActive();
  const Ref<SceneObject> plunger = World::Get().FindByName("magic plunger");
  std::vector<Ref<SceneObject>> ladders;
  for (const auto& ladder : FindAllInScenes<game::zvClimbingLadder>()) {
    if (ladder->climbingSurface) ladders.push_back(ladder->climbingSurface->Owner());
  }
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  switch (_hands.Pick({ladders.empty() ? 0.0 : 3, !shows && plunger ? 2.0 : 0.0, shows ? 3.0 : 0.0})) {
    case 0:  // To the foot of the ladder and Collect: the climbing hands go on from there.
      GoToTheNearest(player, where, ladders, kCollect);
      _hands.ThenWait(1);
      break;
    case 1:  // The plunger to its cabinet.
      if (!Holds(frog, plunger)) {
        GoToTheNearest(player, where, {plunger}, kCollect);
        _hands.ThenWait(1);
      }
      _hands.Then([frog, plunger, lost] {
        *lost = !Holds(frog, plunger);
        return false;
      });
      WalkThrough(player, where, {std::begin(kToTheCabinet), std::end(kToTheCabinet)}, 0.5f, lost);
      _hands.ThenWait(2);
      break;
    default: {  // Something that lies by the bowl, thrown in from its west rim.
      std::vector<Ref<SceneObject>> throwables;
      for (const auto& prop : FindAllInScenes<game::zvPropItem>()) {
        if (Across(prop->Owner()->Position(), kBowl) < kThrowables) throwables.push_back(prop->Owner());
      }
      if (throwables.empty() && !HoldsAnything(frog)) return Walk();
      if (!HoldsAnything(frog)) {
        WalkTheWay(player, where, kBeforeTheBowl, kThrowables, lost);  // From elsewhere in the town, by its ways.
        GoTo(player, where, throwables, kCollect);
        _hands.ThenWait(1);
      }
      WalkThrough(player, where, {kBeforeTheBowl}, 0.5f, lost);
      FaceIt(player, where, bowl->Owner(), lost);
      _hands.ThenWait(0.3);
      _hands.Press(hand, kThrow);
      _hands.ThenWait(_hands.Uniform(2, 5));
      break;
    }
  }
}

}  // namespace soak
