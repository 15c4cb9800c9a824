// The soak's hands among the townsfolk's pastimes: over to the egg stall by the park gate and onto its pad, which
// starts an egg hunt on the NPC frogs of the awake quarters.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "soak_player.h"

namespace soak {

void SoakPlayer::StartAnEggHunt(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const Ref<SceneObject> stall = World::Get().FindByName("egg stall");
  const Ref<SceneObject> pad = stall ? stall->Find("pad") : nullptr;
  if (!pad) return Walk();
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  const auto lost = std::make_shared<bool>(false);
  // Up to the stall, then over its pad and a little beyond, and a look at the hunt.
  WalkTheWay(player, where, pad->Position() + pad->Forward() * 2.5f, 1, lost);
  WalkThrough(player, where, {pad->Position(), pad->Position() + pad->Right() * 1.5f}, 0.5f, lost);
  _hands.ThenWait(_hands.Uniform(3, 12));
}

}  // namespace soak
