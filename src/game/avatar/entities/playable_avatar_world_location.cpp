/*
 * Spawns avatars into a scene once its managers are up, then keeps the unplayed ones running. The
 * base spawner polls in LateFrame, and a single pass leads through DisplayAvatar to the virtual
 * SpawnAvatarRepresentation, which is where the playable and citizen spawners differ. Whichever
 * path is taken, the creature is built and its rig gets startWRAPSList before Init, the listeners
 * and the controller follow in that order. The playable location also chooses between a saved
 * place, a podium and its own place, and passes its frame, physics and late steps on to the avatar
 * while no player controls it.
 */
#include "game/avatar/entities/playable_avatar_world_location.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/entities/ipacs_avatar_wraps_generator.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/mechanics/physics/casting.h"
#include "game/npc/bots/bot_manager.h"
#include "game/players/player_management.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/saved_game_mode.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarSpawner, "zvIPACS") {
  ZV_FIELDS(useSceneController, sceneAvatarController, spawnController, allowSavedPosition, autoSpawn, spawnTransform,
            profile);
}
ZV_DESCRIBE(zvPlayableAvatarWorldLocation, "zvIPACS") {
  ZV_FIELDS(spawnWithPlayerActivation, useOutfit, outfitname, usePlacementPosition);
}
ZV_DESCRIBE(zvCitizenAvatarSpawner, "zvIPACS") { ZV_FIELDS(profileGenerator, outfit); }
ZV_DESCRIBE(zvPodiumPlacmentPositions, "zvIPACS") { ZV_FIELDS(placementTransforms); }

namespace {

constexpr float kGroundRise = 0.2f;   ///< Above the spawn point, so that a floor just over it is found.
constexpr float kGroundReach = 2;     ///< How far down the floor is looked for.
constexpr float kAboveGround = 0.1f;  ///< Where the avatar is put over the floor.
constexpr float kLeastHeading = 1e-5f;

// The bot manager is left out here, because LateFrame checks it separately and logs when it alone
// is missing.
bool ManagersAreThere() {
  return !zvSceneLoading::IsLoading() && zvPlayerManagement::IsFound() && zvWRAPSManager::IsFound() &&
         zvFAPSManager::IsFound() && zvAvatarEntityManager::IsFound();
}

}  // namespace

Vec3 zvAvatarSpawner::LevelHeading(const Vec3& look) {
  const Vec3 level(look.x, 0, look.z);
  // The threshold keeps a length near zero from being normalized. A look of (3, 5, 4) flattens to
  // (3, 0, 4), which has length 5, and gives (0.6, 0, 0.8).
  return Length(level) > kLeastHeading ? Normalized(level) : Vec3(0);
}

void zvAvatarSpawner::SendHome(const Ref<zvAvatar>& avatar, std::string_view controller) const {
  const Ref<zvAvatarControllerManager> controllers = avatar ? avatar->controllerManager() : nullptr;
  if (!controllers) return;
  // The controller is switched first, because the body moved below is the one that the newly
  // active controller holds.
  controllers->SetActiveController(controller);
  const Ref<zvAvatarController> active = controllers->activeController;
  const Ref<RigidBody> body = active ? active->Get<RigidBody>() : nullptr;
  if (!body) return;
  // The body is kinematic while it is placed, so that physics does not act on it halfway. It ends
  // up non-kinematic, whatever it was before.
  body->SetKinematic(true);
  body->SetPosition(Owner()->Position());
  body->SetRotation(Owner()->Rotation());
  body->SetKinematic(false);
}

Vec3 zvAvatarSpawner::PositionToGround(const Vec3& spawnPosition) {
  // With a spawn height of 5 the cast starts at 5.2 and reaches down to 3.2, so a floor at 4 puts
  // the avatar at 4.1.
  const auto hits = zvCasting::GetFloorAtPositionDetailed(spawnPosition + kGroundRise * kUp, -kUp, kGroundReach);
  for (const RayHit& hit : hits) {
    const Ref<zvObject> object = hit.body ? zvObject::FindzvObjectForBody(hit.body) : nullptr;
    // A hit without a zvObject counts as floor. Only a portable object that is not available is
    // passed over for the next hit, and when no hit is left the point comes back unchanged.
    if (!object || !object->IsPortable() || object->IsAvailable()) return hit.point + kAboveGround * kUp;
  }
  return spawnPosition;
}

void zvAvatarSpawner::LateFrame() {
  if (!isLoading || !ManagersAreThere()) return;
  if (!zvBotManager::IsFound()) return LogError("BOT MANANGER not loaded");
  // Cleared only once the bot manager is found, so the error above repeats each frame until then.
  // It is cleared before the spawn, so a spawn that fails is not tried again from here.
  isLoading = false;
  DisplayAvatar();
}

void zvAvatarSpawner::DisplayAvatar() {
  if (!spawnTransform) spawnTransform = Owner();
  if (!autoSpawn) return;
  if (!profile) return LogError("looks line profile was null");
  SpawnAvatarRepresentation(profile);
}

Ref<zvAvatar> zvAvatarSpawner::CreateCreature(const Ref<zvIPACSAvatarProfile>& avatarProfile, const Vec3& position,
                                              const Quat& rotation) {
  const Ref<SceneObject> creature = zvWRAPSManager::GetCreatureSystem(avatarProfile->creatureType);
  if (!creature) {
    LogError("no creature template for {}", EnumName(avatarProfile->creatureType));
    return nullptr;
  }
  const Ref<SceneObject> body = Instantiate(creature, position, rotation);
  // The callers set startWRAPSList and then call Init themselves, so the object must not
  // initialise on its own start before that list is in place.
  if (const Ref<zvObject> object = body->Get<zvObject>()) object->initOnStart = false;
  return body->GetOrAdd<zvAvatar>();
}

void zvAvatarSpawner::SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) {
  if (!spawnTransform) spawnTransform = Owner();
  const Ref<zvAvatarEntity> entity = zvAvatarEntity::GetEntity(avatarProfile);
  entity->LoadSavedData();
  const Ref<zvAvatar> avatar = CreateCreature(avatarProfile, spawnTransform->Position(), spawnTransform->Rotation());
  if (!avatar) return;
  if (const auto rigs = avatar->rigManager()) rigs->startWRAPSList = avatarProfile->GetFullWRAPSList("");
  avatar->Init();
  avatar->AssignDefaultListeners();
  LogInfo("grep creaturetype {}", EnumName(avatarProfile->creatureType));
  if (useSceneController) {
    avatar->ActivateController(sceneAvatarController);
  } else {
    avatar->ActivateWithController(spawnController);
  }
}

void zvPlayableAvatarWorldLocation::DisplayAvatar() {
  // The base returns early without this flag, so a playable location goes on to spawn whatever the
  // field was set to, as long as it has a profile.
  autoSpawn = true;
  Base::DisplayAvatar();
}

void zvPlayableAvatarWorldLocation::SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) {
  const Ref<zvAvatarEntity> entity = zvAvatarEntity::GetEntity(avatarProfile);
  // The outfit goes to the entity before the avatar exists, because CreateAvatarInScene asks the
  // entity for the list to wear. It is handed over even when the avatar itself has to wait for a
  // player.
  if (useOutfit) entity->InputCustomData(outfitname, "");
  if (!spawnWithPlayerActivation) CreateAvatarInScene();
}

void zvPlayableAvatarWorldLocation::CreateAvatarInScene() {
  if (!profile) return;
  const Ref<zvAvatarEntity> entity = zvAvatarEntityManager::EntityByAvatarId(profile->avatarid);
  if (!entity) return LogError("No avatar entity found here in Spawn request {}", Owner()->Name());
  const Vec3 saved = entity->savedPosition();
  LogInfo("SAVED POS :{} c pos :{}", entity->data.pos.ToString(), Owner()->Position());

  Vec3 position = Owner()->Position();
  Quat rotation = Owner()->Rotation();
  if (allowSavedPosition) {
    LogInfo("saved position is allowed");
    // A zero vector stands for nothing saved, and then the location's own position and rotation
    // are kept.
    if (saved != Vec3(0)) {
      position = saved;
      // Only the heading is restored, so that the avatar stands upright however far it was looking
      // up or down. Without a heading it gets the identity rotation.
      const Vec3 heading = LevelHeading(entity->savedLook());
      rotation = heading == Vec3(0) ? kIdentity : LookRotation(heading, kUp);
    }
    position = PositionToGround(position);
  } else {
    LogInfo("saved position not allowed");
    // The -1 has to be caught below, because GetTransform would read a negative placement as place
    // 0 and take it.
    const int placement = usePlacementPosition ? zvSavedGameMode::GetPlacement(profile->avatarid) : -1;
    const Ref<SceneObject> podium = placement >= 0 ? zvPodiumPlacmentPositions::GetTransform(placement) : nullptr;
    if (podium) {
      position = podium->Position();
      rotation = podium->Rotation();
    } else {
      position = PositionToGround(position);
    }
  }

  spawnedAvatar = CreateCreature(profile, position, rotation);
  if (!spawnedAvatar) return;
  hasAvatar = true;
  const List<std::string> worn = entity->CreateWRAPSList();
  spawnedAvatar->SetEntity(entity);
  if (const auto rigs = spawnedAvatar->rigManager()) rigs->startWRAPSList = worn;
  spawnedAvatar->Init();
  spawnedAvatar->AssignDefaultListeners();
  spawnedAvatar->ActivateWithController(spawnController);
  if (const auto controllers = spawnedAvatar->controllerManager()) controllers->SetActiveControllerAsOrigional();
  // CreateCreature turned initOnStart off, so the object is initialised by hand here, after the
  // entity, the list and the controller are set.
  if (const auto object = spawnedAvatar->obj()) object->ForceInit();
}

void zvPlayableAvatarWorldLocation::SetToSpawnPosition(const Ref<zvAvatar>& avatar) {
  LogError("SET TO SPAWN POSITION AFTER RESPAWN");
  // Home is this location's own transform, not the saved position or a podium.
  SendHome(avatar, kWarpProjectileController);
}

// The three driving steps below all ask this, so the avatar stops getting its updates from here as
// soon as a player controls it, and gets them again once released.
bool zvPlayableAvatarWorldLocation::IsLeftToUs() const {
  return hasAvatar && spawnedAvatar && !spawnedAvatar->isControlledByPlayer && spawnedAvatar->hasEntity();
}

void zvPlayableAvatarWorldLocation::Frame() {
  if (IsLeftToUs()) spawnedAvatar->ProcessUpdate();
}

void zvPlayableAvatarWorldLocation::PhysicsStep() {
  if (IsLeftToUs()) spawnedAvatar->ProcessFixedUpdate();
}

void zvPlayableAvatarWorldLocation::LateFrame() {
  // This runs before the base, which may spawn the avatar in this very call. A new avatar
  // therefore gets its first late update from here one frame later, after a Frame step.
  if (IsLeftToUs()) spawnedAvatar->ProcessLateUpdate();
  Base::LateFrame();
}

void zvCitizenAvatarSpawner::SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) {
  const Ref<zvAvatarEntity> entity = zvAvatarEntity::GetEntity(avatarProfile);
  spawnedAvatar = CreateCreature(avatarProfile, Owner()->Position(), Owner()->Rotation());
  if (!spawnedAvatar) return;
  entity->SetAvatar(spawnedAvatar);
  List<std::string> worn = avatarProfile->GetFullWRAPSList("");
  // AddUnique keeps a saved piece that the profile already lists from being worn twice.
  for (const std::string& id : entity->GetSavedCostume()) worn.AddUnique(id);
  if (const auto rigs = spawnedAvatar->rigManager()) rigs->startWRAPSList = worn;
  spawnedAvatar->Init();
  spawnedAvatar->AssignDefaultListeners();
  spawnedAvatar->ActivateWithController(spawnController);
  spawnedAvatar->SetEntity(entity);
}

Ref<SceneObject> zvPodiumPlacmentPositions::GetTransform(int placement) {
  const Ref<Self> self = Instance();
  // With places 0 and 1 taken, a placement of 0 gets place 2. The search does not wrap round to
  // lower places, and nothing here gives a place back.
  for (int place = std::max(placement, 0); place < self->placementTransforms.Count(); ++place) {
    if (self->_taken.Contains(place)) continue;
    self->_taken.Add(place);
    return self->placementTransforms[place];
  }
  return nullptr;
}

}  // namespace game
