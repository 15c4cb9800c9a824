#include "game/avatar/entities/avatar_instance_spawner.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/objects/object.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/props/faps/faps_identity.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wardrobes/wardrobe.h"

namespace game {

ZV_DESCRIBE(zvAvatarInstanceSpawner, "zvIPACS") {}

Ref<zvFAPSSpawnInfo> zvAvatarInstanceSpawner::spawnInfo() { return GetOrAdd<zvFAPSSpawnInfo>(); }

void zvAvatarInstanceSpawner::SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) {
  if (!spawnTransform) spawnTransform = Owner();
  const Ref<zvBot> bot = zvBotManager::GenerateBot();
  if (!bot) return LogError("BOT MANANGER not loaded");
  bot->instanceSpawner = this;
  spawnInfo()->AddSpawnedBot(bot);
  const Ref<zvAvatarEntity> entity = zvAvatarEntity::GetEntity(avatarProfile);
  spawnedAvatar = CreateCreature(avatarProfile, spawnTransform->Position(), spawnTransform->Rotation());
  if (!spawnedAvatar) return;
  // A wardrobe beside the spawner dresses each of its bots anew; without one they wear the profile's outfit.
  const Ref<zvWRAPSWardrobe> wardrobe = Get<zvWRAPSWardrobe>();
  if (const auto rigs = spawnedAvatar->rigManager()) {
    rigs->startWRAPSList = wardrobe ? wardrobe->GetWRAPS() : avatarProfile->GetFullWRAPSList("");
  }
  spawnedAvatar->Init();
  spawnedAvatar->SetEntity(entity);
  if (const auto object = spawnedAvatar->obj()) object->ForceInit();
  spawnedAvatar->SetBot(bot);
  zvBotManager::Activate(spawnedAvatar);
}

}  // namespace game
