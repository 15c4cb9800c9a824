#include "game/body/physiology/avatar_physiology.h"

#include "game/npc/bots/health_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarPhysiology, "zvIPACS") {}

const std::shared_ptr<zvHealthManager>& zvAvatarPhysiology::health() {
  if (!_health) _health = std::make_shared<zvHealthManager>();
  return _health;
}

}  // namespace game
