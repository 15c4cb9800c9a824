#include "game/npc/bots/health_manager.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/body/physiology/avatar_physiology.h"

namespace game {

void zvHealthManager::InstantKill() {
  const auto avatar = physiology ? physiology->avatar() : nullptr;
  if (const auto entity = avatar ? avatar->avatarEntity() : nullptr) entity->SetHealth(0);
}

}  // namespace game
