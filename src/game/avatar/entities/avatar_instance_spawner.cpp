/*
 * Spawns a bot whose looks, role and equipment are set on the spawner. DisplayAvatar sees to a
 * profile, SpawnAvatarRepresentation gets a bot and prepares the entity, and CreateAvatarInScene
 * builds and starts the body. The bot, collectables and tools are attached after that.
 * CreateAvatarInScene finds the entity through the avatar id of profile, so it does nothing unless
 * one is registered under that id.
 */
#include "game/avatar/entities/avatar_instance_spawner.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/entities/ipacs_avatar_wraps_generator.h"
#include "game/core/objects/object.h"
#include "game/core/tools/tools_options.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/props/faps/faps_identity.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"

namespace game {

ZV_DESCRIBE(zvAvatarInstanceSpawner, "zvIPACS") {
  ZV_FIELDS(instanceGenerator, outfitName, animationName, role, mutation, applyCostume, costumeOverride,
            applyCollectableOption, collectableOption, applyToolOptions, toolOptions, applyRigOptions, rigOptions);
}

Ref<zvFAPSSpawnInfo> zvAvatarInstanceSpawner::spawnInfo() {
  if (!_spawnInfo) _spawnInfo = GetOrAdd<zvFAPSSpawnInfo>();
  return _spawnInfo;
}

void zvAvatarInstanceSpawner::DisplayAvatar() {
  // The generated profile is kept, so a later call uses it again instead of making another
  // character.
  if (instanceGenerator && !profile) profile = instanceGenerator->CreateAvatarProfileInstance();
  if (profile) autoSpawn = true;
  Base::DisplayAvatar();
}

void zvAvatarInstanceSpawner::SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) {
  const Ref<zvBot> bot = zvBotManager::GenerateBot();
  if (!bot) return;
  botIdentity = bot->identity;
  bot->instanceSpawner = this;
  const Ref<zvAvatarEntity> entity = zvAvatarEntity::GetEntity(avatarProfile);
  // Outfit, role and mutation must be on the entity before CreateAvatarInScene, which builds the
  // clothing list from them. With an empty outfitName, animationName is not passed on either.
  if (!outfitName.empty()) entity->InputCustomData(outfitName, animationName);
  if (role) entity->SetActiveRole(role);
  if (mutation) entity->SetActiveMutation(mutation);
  CreateAvatarInScene();
  if (!spawnedAvatar) return;
  spawnedAvatar->SetBot(bot);
  spawnedAvatar->SetEntity(entity);
  zvBotManager::Activate(spawnedAvatar);
  if (applyCollectableOption && collectableOption) collectableOption->ApplyToAvatar(spawnedAvatar);
  if (applyToolOptions && toolOptions) toolOptions->ApplyToAvatar(spawnedAvatar);
  // Get is used rather than spawnInfo(), which would add the component to a spawner that has none.
  if (const Ref<zvFAPSSpawnInfo> own = Get<zvFAPSSpawnInfo>()) {
    const Ref<zvFAPSSpawnInfo> info = spawnedAvatar->Owner()->Add<zvFAPSSpawnInfo>();
    info->SetParentSpawnInfo(own);
    info->source = own->source;
    info->AddSpawnedBot(bot);
  }
}

void zvAvatarInstanceSpawner::CreateAvatarInScene() {
  if (!profile) return;
  const Ref<zvAvatarEntity> entity = zvAvatarEntityManager::EntityByAvatarId(profile->avatarid);
  if (!entity) return;
  Vec3 position = Owner()->Position();
  Quat rotation = Owner()->Rotation();
  // A saved position of exactly zero counts as none, and the avatar then starts where the spawner
  // stands.
  if (allowSavedPosition && entity->savedPosition() != Vec3(0)) {
    position = entity->savedPosition();
    const Vec3 heading = LevelHeading(entity->savedLook());
    rotation = heading == Vec3(0) ? kIdentity : LookRotation(heading, kUp);
  }
  spawnedAvatar = CreateCreature(profile, PositionToGround(position), rotation);
  if (!spawnedAvatar) return;
  hasAvatar = true;
  const List<std::string> worn = entity->CreateWRAPSList();
  spawnedAvatar->SetEntity(entity);
  if (const auto rigs = spawnedAvatar->rigManager()) {
    if (applyRigOptions) rigs->rigOptions = rigOptions;
    // Handed over before Init, so the rigs already have the clothing list when the avatar starts
    // up.
    rigs->startWRAPSList = worn;
  }
  spawnedAvatar->Init();
  spawnedAvatar->AssignDefaultListeners();
  spawnedAvatar->ActivateWithController(spawnController);
  if (const auto object = spawnedAvatar->obj()) object->ForceInit();
  if (applyCostume && costumeOverride) costumeOverride->AssignToAvatar(spawnedAvatar);
}

void zvAvatarInstanceSpawner::SetToSpawnPosition(const Ref<zvAvatar>& avatar) {
  SendHome(avatar, kCannonProjectileController);
}

}  // namespace game
