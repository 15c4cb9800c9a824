/*
 * Owns the character entities, indexes them by instance id and by avatar id, and finds the places
 * in the scenes that hold playable avatars. Adopt takes ownership, and Register then gives the id
 * and fills both maps, which hold plain Refs. Mutations are put on and lifted by walking the
 * entities and changing both the entity and its avatar. LateFrame holds back its location scan
 * until scene loading is done and the other managers exist, while a lookup made earlier scans by
 * itself.
 */
#include "game/avatar/entities/avatar_entity_manager.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/core/scenes/scene_loading.h"
#include "game/npc/bots/bot_manager.h"
#include "game/players/player_management.h"
#include "game/props/faps/faps_manager.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarPlinthDefinition, "zvIPACS") { ZV_FIELDS(_name, plinth, profile); }
ZV_DESCRIBE(zvAvatarEntityManager, "zvIPACS") { ZV_FIELDS(useCharacterSelection, plinthDefinitions); }

namespace {

/// The entity under `key`; an empty one is dropped from the map.
template <class Key>
Ref<zvAvatarEntity> Existing(OrderedMap<Key, Ref<zvAvatarEntity>>& map, const Key& key) {
  const Ref<zvAvatarEntity>* entity = map.Find(key);
  if (!entity) return nullptr;
  if (*entity) return *entity;
  // A lookup can therefore change the map, so do not make one on a map that is being looped over.
  map.Remove(key);
  return nullptr;
}

bool IsUnmutatedBot(zvAvatarEntity& entity, zvCreatureType type) {
  // Mutation is not looked at here: callers test hasMutation themselves, and the removal relies on
  // mutated bots passing. IsBot needs an avatar, so avatar() is not null after a pass.
  return entity.creatureType() == type && !entity.IsPlayer() && entity.IsBot();
}

}  // namespace

Ref<zvAvatarEntity> zvAvatarEntityManager::Adopt(std::unique_ptr<zvAvatarEntity> entity) {
  return Instance()->_entities.Add(std::move(entity)).get();
}

void zvAvatarEntityManager::Register(const Ref<zvAvatarEntity>& entity) {
  // PopulateData may run again on the same entity; it then keeps its id and its map entries.
  if (entity->instanceId >= 0) return LogInfo("avatar entity already registered {}", entity->avatarid());
  Instance()->RegisterEntity(entity);
}

void zvAvatarEntityManager::RegisterEntity(const Ref<zvAvatarEntity>& entity) {
  // The counter starts at -1 and is raised before use, so the first id is 0 and a registered
  // entity meets the >= 0 test in Register.
  entity->instanceId = nextInstanceId();
  avatarEntitysById.Set(entity->instanceId, entity);
  avatarEntitysByAvatarId.Set(entity->avatarid(), entity);
}

bool zvAvatarEntityManager::EntityExistsByAvatarId(std::string_view avatarId) {
  return static_cast<bool>(EntityByAvatarId(avatarId));
}

bool zvAvatarEntityManager::EntityExists(int id) { return static_cast<bool>(EntityById(id)); }

Ref<zvAvatarEntity> zvAvatarEntityManager::EntityByAvatarId(std::string_view avatarId) {
  return Existing(Instance()->avatarEntitysByAvatarId, std::string(avatarId));
}

Ref<zvAvatarEntity> zvAvatarEntityManager::EntityById(int id) { return Existing(Instance()->avatarEntitysById, id); }

void zvAvatarEntityManager::FindPlayerableWorldAvatarLocations() {
  const Ref<Self> self = Instance();
  self->playableAvatarWorldLocations = FindAllInScenes<zvPlayableAvatarWorldLocation>();
  // Replaces any former index with an empty one, so places from an earlier scan do not linger.
  auto& byId = self->playableAvatarWorldLocationsByAvatarId.emplace();
  for (const auto& location : self->playableAvatarWorldLocations) {
    // Of two places with one avatar id, the first found is indexed. The other stays in the list,
    // as does a place without a profile.
    if (location->profile && !byId.Contains(location->profile->avatarid))
      byId.Set(location->profile->avatarid, location);
  }
}

bool zvAvatarEntityManager::ScanIfMissing() {
  const Ref<Self> self = Instance();
  if (!self->playableAvatarWorldLocationsByAvatarId) FindPlayerableWorldAvatarLocations();
  // While no place has been found each call scans again; after that the list is reused.
  if (self->playableAvatarWorldLocations.IsEmpty()) FindPlayerableWorldAvatarLocations();
  return !self->playableAvatarWorldLocations.IsEmpty();
}

Ref<zvPlayableAvatarWorldLocation> zvAvatarEntityManager::GetPlayableWorldLocationByAvatarId(
    std::string_view avatarId) {
  const Ref<Self> self = Instance();
  if (!self->playableAvatarWorldLocationsByAvatarId) {
    LogInfo("No dictionary for playable Avatar World Locations ");
    FindPlayerableWorldAvatarLocations();
  }
  const auto location = self->playableAvatarWorldLocationsByAvatarId->Get(std::string(avatarId));
  // An unknown id does not start a new scan, because the index is built here just when there is
  // none.
  if (!location) LogError("No avatar id for {} for playable Avatar World Locations ", avatarId);
  return location;
}

Ref<zvAvatar> zvAvatarEntityManager::GetNextAvailablePlayableAvatar() {
  ScanIfMissing();
  for (const auto& location : Instance()->playableAvatarWorldLocations) {
    if (!location) continue;
    if (const Ref<zvAvatar> avatar = location->spawnedAvatar) {
      // A place whose avatar is taken is passed over, whatever its spawnWithPlayerActivation says.
      if (!avatar->isControlledByPlayer && !avatar->isControlledByBot) return avatar;
    } else if (location->spawnWithPlayerActivation) {
      location->CreateAvatarInScene();
      // Creation can leave no avatar behind, and then the search goes on with the next place.
      if (location->spawnedAvatar) return location->spawnedAvatar;
    }
  }
  LogInfo("NO AVATAR FOUND AS PLAYABLE");
  return nullptr;
}

void zvAvatarEntityManager::SaveAvatarEntitys() {
  for (const auto& [id, entity] : Instance()->avatarEntitysByAvatarId) {
    if (entity) entity->SaveData();
  }
}

bool zvAvatarEntityManager::HasChangedEntities() {
  for (const auto& [id, entity] : Instance()->avatarEntitysByAvatarId) {
    // SaveData leaves isDirty set on an entity whose profile is not persistant, so without the
    // same condition here this would stay true after a save.
    if (entity && entity->isDirty && entity->profile && entity->profile->isPersistant) return true;
  }
  return false;
}

void zvAvatarEntityManager::MutateAllValidAvatars(const Ref<zvIPACSAvatarMutation>& mutation) {
  if (!mutation) return;
  for (const auto& [id, entity] : Instance()->avatarEntitysById) {
    // A bot that already has a mutation keeps it; a second one neither replaces it nor adds to it.
    if (!entity || entity->IsDead() || entity->IsHidden() || entity->hasMutation()) continue;
    if (!IsUnmutatedBot(*entity, mutation->creatureType) || entity->avatar()->isDead()) continue;
    entity->SetActiveMutation(mutation);
    mutation->ApplyToAvatar(entity->avatar());
  }
}

void zvAvatarEntityManager::RemoveMutationAllValidAvatars(const Ref<zvIPACSAvatarMutation>& mutation) {
  if (!mutation) return;
  for (const auto& [id, entity] : Instance()->avatarEntitysById) {
    if (!entity || !entity->hasMutation() || !IsUnmutatedBot(*entity, mutation->creatureType)) continue;
    // Types are compared, not objects, so another mutation object of the same type lifts it too.
    if (entity->activeMutation()->mutationType != mutation->mutationType) continue;
    // Must be cleared before ResetWRAPS, which applies the active mutation to the new list and
    // would put its items back.
    entity->SetActiveMutation(nullptr);
    mutation->RemoveFromAvatar(entity->avatar());
    // The dead and the hidden keep the costume until they are brought back.
    if (entity->IsDead() || entity->IsHidden()) continue;
    entity->ResetWRAPS();
    const Ref<zvAvatar> avatar = entity->avatar();
    if (const auto rigs = avatar->rigManager(); rigs && avatar->WRAPSAssembler()) {
      avatar->WRAPSAssembler()->AssignToRig(rigs->activeRig);
    }
  }
}

List<Ref<zvAvatar>> zvAvatarEntityManager::GetAllAvatarsByRole(const Ref<zvIPACSAvatarRole>& role) {
  List<Ref<zvAvatar>> avatars;
  if (!role) return avatars;
  for (const auto& [id, entity] : Instance()->avatarEntitysById) {
    if (!entity || !entity->hasRole() || entity->IsDead() || entity->IsHidden() || entity->hasMutation()) continue;
    if (!IsUnmutatedBot(*entity, role->creatureType) || !entity->avatar() || entity->avatar()->isDead()) continue;
    if (entity->activeRole()->roleType == role->roleType) avatars.Add(entity->avatar());
  }
  return avatars;
}

void zvAvatarEntityManager::LateFrame() {
  if (!isLoading || zvSceneLoading::IsLoading()) return;
  if (!zvPlayerManagement::IsFound() || !zvWRAPSManager::IsFound() || !zvFAPSManager::IsFound()) return;
  // This return and those above leave isLoading true, so the checks run again on later frames
  // until the managers are there.
  if (!zvBotManager::IsFound()) return LogError("BOT MANANGER not loaded");
  isLoading = false;
  ScanIfMissing();
}

}  // namespace game
