// The soak's hands on the water: into the boats at the jetty and the cannon on the promenade, and out of the cannon.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_triggers.h"
#include "game/players/player.h"
#include "game/vehicles/seats/boat_seat_avatar_controllers.h"
#include "game/vehicles/seats/cannon_avatar_controller.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Vec3 kJettyFoot{40, 0, -196};  ///< On the promenade, before the slope up to the jetty's deck.
constexpr float kJettyMiddle = 40;       ///< The x of the deck's middle line, which runs south from z -199 to -235.

bool IsBoatOrCannon(const Ref<game::zvAvatarController>& seat) {
  return seat && (seat.Is<game::zvBoatAvatarController>() || seat.Is<game::zvBoatPassengerAvatarController>() ||
                  seat.Is<game::zvCannonAvatarController>());
}

}  // namespace

std::vector<Ref<SceneObject>> SoakPlayer::WaysOntoTheWater() {
  std::vector<Ref<SceneObject>> ways;
  for (const auto& trigger : FindAllInScenes<game::zvTriggerAvatarController>()) {
    if (IsBoatOrCannon(trigger->targetController)) ways.push_back(trigger->Owner());
  }
  return ways;
}

void SoakPlayer::GoOnTheWater(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  const std::optional<Vec3> from = where();
  // A boat or the cannon, each as likely as the other: the one cannon would be lost among the boats' seats.
  std::vector<Ref<SceneObject>> boats;
  std::vector<Ref<SceneObject>> cannons;
  for (const Ref<SceneObject>& way : WaysOntoTheWater()) {
    const auto trigger = way->Get<game::zvTriggerAvatarController>();
    (trigger->targetController.Is<game::zvCannonAvatarController>() ? cannons : boats).push_back(way);
  }
  const bool toTheCannon = !cannons.empty() && (boats.empty() || _hands.Chance(0.5));
  const std::vector<Ref<SceneObject>>& ways = toTheCannon ? cannons : boats;
  if (ways.empty() || !from) return Walk();
  Ref<SceneObject> nearest;
  float best = kInfinity;
  for (const Ref<SceneObject>& way : ways) {
    if (const float distance = Distance(way->Position(), *from); distance < best) {
      best = distance;
      nearest = way;
    }
  }
  const auto lost = std::make_shared<bool>(false);
  if (toTheCannon) {
    WalkTheWay(player, where, nearest->Position(), 2, lost);
  } else {
    // The deck stands over the sea: a way straight to a boat would end in the water under it. Up the jetty's foot
    // and out along its middle, abreast of the boat.
    WalkTheWay(player, where, kJettyFoot, 1.5f, lost);
    WalkThrough(player, where, {Vec3(kJettyMiddle, 0, -199.5f), Vec3(kJettyMiddle, 0, nearest->Position().z)}, 0.6f,
                lost);
  }
  // The way ends short of the trigger's middle, and a boat's trigger reaches only a little over the deck: on into it,
  // as a player steps aboard.
  WalkNear(
      player, where,
      [nearest]() -> std::optional<Vec3> { return nearest ? std::optional(nearest->Position()) : std::nullopt; }, 0.2f,
      lost);
  const Hand hand = _hand;
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

bool SoakPlayer::InTheCannon(const Ref<game::zvAvatar>& frog) {
  const auto manager = frog ? frog->controllerManager() : nullptr;
  return manager && manager->activeController.Is<game::zvCannonAvatarController>();
}

void SoakPlayer::FireTheCannon(const Ref<game::zvPlayer>& player) {
  // Aims a while with the stick, as a player does, and fires: there is no other way out.
  const Hand hand = HandOf(player);
  const Vec2 aim(static_cast<float>(_hands.Uniform(-1, 1)), static_cast<float>(_hands.Uniform(-1, 1)));
  _hands.Then([this, hand, aim, frames = static_cast<int>(_hands.Uniform(0.6, 3) * 60)]() mutable {
    if (hand != Hand::Fingers) _hands.Push(hand, aim);
    return --frames > 0;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.Press(hand, kJump);
  _hands.ThenWait(_hands.Uniform(0.5, 1.5));
}

}  // namespace soak
