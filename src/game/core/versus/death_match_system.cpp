/*
 * Runs a match from LateFrame in three stages: wait for the scene and managers, let the grace time
 * pass, then count frogs each frame until one winner is found. `hasStarted` and `hasEnded` mark
 * the stages and are never cleared here. The last counts are kept so that a frame without a change
 * does nothing further.
 */
#include "game/core/versus/death_match_system.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_manager.h"
#include "game/core/objects/physics_system.h"
#include "game/core/scenes/scene_loading.h"
#include "game/players/player_management.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/saved_game_mode.h"
#include "game/ui/ui_display.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvDeathMatchSystem, "zvScene") { ZV_FIELDS(hasStarted, hasEnded, currentLivePlayers, currentDeadPlayers); }

bool zvDeathMatchSystem::IsWon() {
  const Ref<zvDeathMatchSystem> match = FindInScenes<zvDeathMatchSystem>();
  return match && match->hasEnded;
}

void zvDeathMatchSystem::LateFrame() {
  // CheckStart must come first, since it restarts the clock that the grace time is read from.
  if (!CheckStart() || hasEnded || startGameTime().Seconds() < kGraceSeconds) return;
  EvaluateMatch();
}

bool zvDeathMatchSystem::CheckStart() {
  if (hasStarted) return true;
  // Until all of these hold, each frame asks again; the clock restarts only on the frame that
  // passes, so loading time does not eat into the grace time.
  if (zvSceneLoading::IsLoading() || !zvPlayerManagement::IsFound() || !zvWRAPSManager::IsFound() ||
      !zvFAPSManager::IsFound() || !zvAvatarEntityManager::IsFound()) {
    return false;
  }
  startGameTime().Restart();
  hasStarted = true;
  return true;
}

int zvDeathMatchSystem::CountPlayers(List<Ref<zvAvatar>>& live) {
  int dead = 0;
  for (const Ref<zvObject>& object : zvObjectManager::GetObjectsByType(zvObjectType::Creature)) {
    if (!object || !object->isFrog() || !object->isPlayer()) continue;
    const Ref<zvPhysicsSystem> physics = object->physicsSystem();
    const Ref<zvAvatarControllerManager> controllers = physics ? physics->avatarControllerManager : nullptr;
    const Ref<zvAvatar> avatar = controllers ? controllers->avatar() : nullptr;
    // A frog whose avatar cannot be reached yet counts as neither live nor dead.
    if (!avatar) continue;
    // A hidden controller counts as dead even if its avatar is alive.
    if (avatar->isDead() || controllers->isHidden()) {
      ++dead;
    } else {
      live.Add(avatar);
    }
  }
  return dead;
}

void zvDeathMatchSystem::EvaluateMatch() {
  List<Ref<zvAvatar>> live;
  const int dead = CountPlayers(live);
  // Both counts begin at 0, so a scene without player frogs never gets past this line.
  if (live.Count() == currentLivePlayers && dead == currentDeadPlayers) return;
  currentLivePlayers = live.Count();
  currentDeadPlayers = dead;
  LogInfo("Curretly active players ...{} and dead players :{} game time:{}", currentLivePlayers, currentDeadPlayers,
          startGameTime().Seconds());
  // When the last two fall between two counts, the number goes from 2 to 0 and nobody wins. A lone
  // player, 1 live and 0 dead, wins at the first count.
  if (currentLivePlayers != 1) return;
  DeclareWinner(live[0]);
  hasEnded = true;
}

void zvDeathMatchSystem::DeclareWinner(const Ref<zvAvatar>& winner) {
  if (!winner) return;
  const Ref<zvAvatarEntity> entity = winner->avatarEntity();
  const Ref<zvPlayer> player = winner->player();
  // The credit and the screen do not depend on each other: an avatar without a player is still
  // recorded.
  if (entity) zvSavedGameMode::AddDeathMatchWinner(entity->avatarid());
  if (player) zvUIDisplay::ShowDeathLayer(player, "winner_vsmode");
}

}  // namespace game
