#include "sled.h"

#include "engine/object/world.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/vehicles/seats/physical_seat_avatar_controller.h"
#include "game/vehicles/systems/ground_vehicle.h"
#include "soak_player.h"

namespace soak {

double SledWeight(const Vec3& frogAt) {
  constexpr Vec3 kHill{-112, 0, 42};
  constexpr float kInThePark = 60;
  const Vec3 off = frogAt - kHill;
  return std::hypot(off.x, off.z) < kInThePark ? 20 : 6;
}

bool RidesASled(const Ref<game::zvAvatar>& frog) {
  const auto manager = frog ? frog->controllerManager() : nullptr;
  const Ref<game::zvAvatarController> active = manager ? manager->activeController : nullptr;
  return active && active.Is<game::zvPhysicalSeatAvatarController>() && active->Get<game::zvSledController>();
}

void SoakPlayer::RideTheSled(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where) {
  // Walking into a sled seats the frog; from there on it is driven as any seat is.
  std::vector<Ref<SceneObject>> sleds;
  for (const auto& sled : FindAllInScenes<game::zvSledController>()) sleds.push_back(sled->Owner());
  GoToTheNearest(player, where, std::move(sleds), std::nullopt);
}

}  // namespace soak
