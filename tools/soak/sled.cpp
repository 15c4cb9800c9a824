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
  return std::hypot(off.x, off.z) < kInThePark ? 30 : 12;
}

bool RidesASled(const Ref<game::zvAvatar>& frog) {
  const auto manager = frog ? frog->controllerManager() : nullptr;
  const Ref<game::zvAvatarController> active = manager ? manager->activeController : nullptr;
  return active && active.Is<game::zvPhysicalSeatAvatarController>() && active->Get<game::zvSledController>();
}

void SoakPlayer::RideTheSled(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where) {
  // Near enough to it the way leads, and then onto it, wherever it has slid: walking into a sled seats the frog, and
  // from there on it is driven as any seat is.
  constexpr float kNear = 2;
  constexpr float kOnIt = 0.3f;
  const std::optional<Vec3> from = where();
  if (!from) return;
  Ref<SceneObject> nearest;
  for (const auto& sled : FindAllInScenes<game::zvSledController>()) {
    if (!nearest || Distance(sled->Owner()->Position(), *from) < Distance(nearest->Position(), *from)) {
      nearest = sled->Owner();
    }
  }
  if (!nearest) return;
  const auto lost = std::make_shared<bool>(false);
  WalkTheWay(player, where, nearest->Position(), kNear, lost);
  WalkNear(
      player, where,
      [nearest]() -> std::optional<Vec3> {
        if (!nearest) return std::nullopt;
        return nearest->Position();
      },
      kOnIt, lost);
  _hands.ThenDo([this, hand = _hand] { _hands.Push(hand, Vec2(0)); });
}

}  // namespace soak
