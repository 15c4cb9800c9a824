// The soak's hands with a gun in hand: up to the nearest thing that a round's hit is told to (a shark, a zombie, a
// townsperson lying limp, a breakable, a parked car, an alligator), and a few rounds at it.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/npc/creatures/zombie_parts.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/alligator_controller.h"
#include "game/npc/wildlife/shark_events.h"
#include "game/vehicles/placement/car_dummy_body.h"
#include "game/weapons/damage/physics_breakable_object.h"
#include "soak_player.h"

namespace soak {
namespace {

/// Farther off than this the frog does not set out.
constexpr float kFarthest = 60;

template <class Hearer>
void Add(std::vector<Ref<SceneObject>>& things) {
  for (const auto& hearer : FindAllInScenes<Hearer>()) things.push_back(hearer->Owner());
}

}  // namespace

std::vector<Ref<SceneObject>> SoakPlayer::ThingsThatHearRounds() {
  std::vector<Ref<SceneObject>> things;
  Add<game::zvSharkEvents>(things);
  Add<game::zvZombieReceiver>(things);
  Add<game::zvDummyReceiver>(things);
  Add<game::zvAlligatorLimb>(things);
  Add<game::zvCarDummyBody>(things);
  for (const auto& breakable : FindAllInScenes<game::zvPhysicsV2::zvBreakableObject>()) {
    if (breakable->triggerByBullet >= 1 && !breakable->isDestroyed) things.push_back(breakable->Owner());
  }
  return things;
}

void SoakPlayer::ShootWhatHearsRounds(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  // Walks up to it, facing it as it arrives, and shoots ahead.
  GoToTheNearest(
      player,
      [frog]() -> std::optional<Vec3> {
        if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
        return frog->controllerManager()->GetCorePosition();
      },
      ThingsThatHearRounds(), std::nullopt, kFarthest);
  _hands.ThenDo([this] { Shoot(); });
}

}  // namespace soak
