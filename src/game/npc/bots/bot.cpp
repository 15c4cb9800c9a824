/*
 * Gives a bot its avatar, its mind and its way back after death. Think is the regular turn: it
 * serves a pending respawn, then hands over to the mind, which is made the first time it is
 * needed. An avatar comes about in GenerateAvatar, reached from SetAvatarLocation through
 * CreateAvatar or straight from a creation component. Cell membership is kept on both sides, in
 * the bot's status and in the cell's occupancy list.
 */
#include "game/npc/bots/bot.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/avatar/entities/ipacs_avatar_wraps_generator.h"
#include "game/npc/bots/bot_creation.h"
#include "game/npc/bots/hive.h"
#include "game/npc/bots/meds_cognition.h"
#include "game/props/faps/faps_gizmo.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_manager.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wardrobes/wardrobe.h"

namespace game {

ZV_DESCRIBE(zvBot, "zvMEDS") {}

zvBotCellStatus::zvBotCellStatus(zvHiveCell& cell) : currentCell(&cell), currentHive(cell.hive) {}

zvBot::zvBot() = default;
zvBot::~zvBot() = default;

Ref<zvAvatarEntity> zvBot::avatarEntity() const { return avatar ? avatar->avatarEntity() : nullptr; }

zvMEDSCognition& zvBot::mind() {
  if (!_mind) {
    _mind = std::make_unique<zvMEDSCognition>();
    _mind->Init();
  }
  return *_mind;
}

Vec3 zvBot::location() {
  // Each call refreshes the stored place, so a bot that loses its avatar answers with the value of
  // the last call made while it had one.
  if (avatar) lastLocation = avatar->location();
  return lastLocation;
}

void zvBot::EnterCell(zvHiveCell& cell) { botCellStatus.emplace(cell); }

void zvBot::LeaveCell() {
  zvHiveCell* cell = botCellStatus ? botCellStatus->currentCell : nullptr;
  // Matched by object address. A bot that never entered a cell, or has already been taken out of
  // its list, ends at -1, which is logged and changes nothing.
  const int index = cell ? cell->occupancy.IndexWhere([&](const Ref<zvBot>& bot) { return bot.Get() == this; }) : -1;
  if (index < 0) return LogError("failed to remove from Cell");
  cell->occupancy.RemoveAt(index);
}

Vec3 zvBot::MindDestination() { return mind().destination(); }
bool zvBot::hasActiveTarget() { return mind().hasActiveTarget(); }
bool zvBot::IsNavigating() { return mind().IsNavigating(); }
void zvBot::DestinationReached(const Vec3& position, bool forceCompletion) {
  mind().DestinationReached(position, forceCompletion);
}
void zvBot::ResetThoughts() { mind().ResetThoughts(this); }

void zvBot::Think() {
  // Respawning comes first, so that a bot moved in this turn thinks from its new place.
  if (requestRespawn) PerformRespawn();
  mind().Think(this);
}

void zvBot::Respawn() {
  // Without an avatar there is nothing to bring back, and the request is dropped.
  if (hasAvatar()) requestRespawn = true;
}

void zvBot::PerformRespawn() {
  const Ref<zvAvatarEntity> entity = avatarEntity();
  if (!entity || !instanceSpawner) return;
  const Ref<zvFAPSSpawnInfo> info = instanceSpawner->spawnInfo();
  const Ref<zvFAPSGizmo> gizmo = info ? info->FAPSGizmo : nullptr;
  // The request stays, so that the next turn to think tries again.
  if (!gizmo || !gizmo->IsGizmoAreaEmpty()) return;
  const Vec3 position = gizmo->position();
  const Quat rotation = gizmo->rotation();
  // Only a dead avatar is restored: one that respawns with 30 health left keeps the 30 and its
  // wraps.
  if (entity->health() <= 0) {
    entity->ResetHealth();
    entity->ResetWRAPS();
  }
  if (const Ref<zvAvatarControllerManager> controllers = avatar->controllerManager()) {
    // The switch must come before the body is fetched, because the body that is moved belongs to
    // whichever controller is active.
    controllers->SetActiveController(kWarpProjectileController);
    const Ref<zvAvatarController> active = controllers->activeController;
    if (const Ref<RigidBody> body = active ? active->Get<RigidBody>() : nullptr) {
      // Kinematic while it is placed, so that the simulation does not push against the jump, then
      // handed back to physics.
      body->SetKinematic(true);
      body->SetPosition(position);
      body->SetRotation(rotation);
      body->SetKinematic(false);
    }
  }
  requestRespawn = false;
}

void zvBot::SetAvatarLocation(const Ref<SceneObject>& place) {
  if (!place) return;
  if (!hasAvatar()) CreateAvatar(place->Position(), place->Rotation());
  // Asked again because CreateAvatar can fail and leave the bot without one.
  if (hasAvatar()) avatar->SetLocation(place);
}

void zvBot::CreateAvatar(const Vec3& position, const Quat& rotation) {
  const Ref<SceneObject> made =
      FAPSIdentity ? zvFAPSManager::InstantiateById(FAPSIdentity->assetId, position, rotation) : nullptr;
  if (!made) return LogInfo("FAPS IS NOT MAKEING THE BOT ");
  if (const Ref<zvBotCreation> creation = made->Get<zvBotCreation>()) {
    // Set before the component's own late frame runs. Left at -1, DisplayAvatar would generate a
    // second bot; with the id it finds this one, sees its avatar and makes no other.
    creation->_botIdentity = identity;
    GenerateAvatar(*creation, position, rotation);
  }
}

void zvBot::GenerateAvatar(zvBotCreation& creation, const Vec3& position, const Quat& rotation) {
  if (!creation.avatarPrefab) return LogError("zvBOT CREATION ERROR :: no avatar template");
  const Ref<SceneObject> body = Instantiate(creation.avatarPrefab, position, rotation);
  avatar = body->GetOrAdd<zvAvatar>();
  if (creation.profileGenerator) {
    avatar->SetEntity(zvAvatarEntity::GetEntity(creation.profileGenerator->CreateAvatarProfileInstance()));
  }
  // A missing wardrobe is logged but does not stop the avatar from being set up.
  if (creation.hasWardrobe()) {
    if (const Ref<zvCharacterRigManager> rigs = avatar->rigManager()) {
      rigs->startWRAPSList = creation.WRAPSWardrobe()->GetWRAPS();
    }
  } else {
    LogError("NO WARDROBE IN bOt creatiON");
  }
  // The entity and the starting wraps are handed over before Init, and the bot is attached after
  // it.
  avatar->Init();
  avatar->SetBot(this);
}

}  // namespace game
