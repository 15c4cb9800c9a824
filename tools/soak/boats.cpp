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
  // Walks into the trigger itself: a boat's reaches over the jetty's deck, the cannon's stands at its hatch.
  GoToTheNearest(
      player,
      [frog]() -> std::optional<Vec3> {
        if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
        return frog->controllerManager()->GetCorePosition();
      },
      WaysOntoTheWater(), std::nullopt);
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
