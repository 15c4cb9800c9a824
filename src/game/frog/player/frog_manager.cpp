/*
 * Registers frogs in lists by role and by species, and takes dead player frogs through a timed
 * end. AddFrog gives a frog its id and files it; RemoveFrog uses that id to clear the live lists
 * and puts a player frog on the dead list. From there the physics step finishes it in two stages,
 * unless AddFrog takes it back first. The range queries copy matching frogs into new lists and
 * leave the registry as it is.
 */
#include "game/frog/player/frog_manager.h"

#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_system.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/ui/ui_camera_manager.h"

namespace game::zvDepreciated {

ZV_DESCRIBE(zvFrogManager, "zvDepreciated") {
  ZV_FIELDS(canKillPlayers);
  ZV_OPERATIONS(ForceUpdatePlayerMaterials, SetCanKillPlayers);
}

namespace {

constexpr float kCompletelyDeadSeconds = 5;
// Counted from deathTime like the limit above, so destruction follows about 10 s after the first
// stage.
constexpr float kDestroySeconds = 15;
constexpr int kFirstPlayer = 1;
constexpr int kLastPlayer = 4;

// Asked only at registration: a later change of loadSystem does not move the frog to the other
// species list.
bool IsPig(const zvFrogData& frog) {
  return frog.loadSystem == zvFrogPlayer::kPigSystem || frog.loadSystem == zvFrogPlayer::kTinyPigSystem;
}

bool IsNear(zvFrogData& frog, const Vec3& position, float range) {
  // Squares are compared to spare a root. The limit itself is outside: with a range of 5, a
  // squared distance of 25 fails.
  return LengthSquared(frog.GetLocation() - position) < range * range;
}

template <class Test>
List<Ref<zvFrogData>> Filter(const List<Ref<zvFrogData>>& list, Test test) {
  List<Ref<zvFrogData>> found;
  for (const Ref<zvFrogData>& frog : list) {
    if (test(frog)) found.Add(frog);
  }
  return found;
}

void RemoveById(List<Ref<zvFrogData>>& list, int frogId) {
  list.RemoveWhere([&](const Ref<zvFrogData>& each) { return each && each->frogId == frogId; });
}

}  // namespace

// An empty cache leads to a search that includes inactive objects, then to an object of the
// expected name, and only then to a new one.
Ref<zvFrogManager> zvFrogManager::GetInstance() {
  static Static<Ref<zvFrogManager>> instance;
  if (*instance) return *instance;
  LogError("WHY IS THIS BEING MADE");
  *instance = FindInScenes<zvFrogManager>(Inactive::Include);
  if (!*instance) {
    Ref<SceneObject> holder = World::Get().FindByName("_zvFrogManager");
    if (!holder) holder = SceneObject::Create("_zvFrogManager");
    *instance = holder->GetOrAdd<zvFrogManager>();
  }
  return *instance;
}

void zvFrogManager::AddFrog(const Ref<zvFrogData>& frog) {
  if (!frog) return;
  // A frog activated again after its death is alive again: the dead list must not finish it off.
  deadPlayers.Remove(frog);
  frog->completelyDead = false;
  // Each registration hands out a new id, also to a frog that comes back after death. RemoveFrog
  // finds the list entries by it.
  frog->frogId = nextId;
  const int number = frog->playerNum();
  // A number outside 1 to 4 files the frog with the NPCs even when isNPC is false. RemoveFrog
  // looks at isNPC alone, so such a frog still goes to the dead list.
  if (frog->isNPC || number < kFirstPlayer || number > kLastPlayer) {
    NPCFrogs.Add(frog);
  } else {
    playerFrogs.Add(frog);
    if (!frogPlayers.Contains(number)) frogPlayers.Set(number, frog);
  }
  (IsPig(*frog) ? pigs : frogs).Add(frog);
  ++nextId;
}

bool zvFrogManager::DrivesLivingFrog(const Ref<zvPlayer>& player) {
  const auto registry = FindInScenes<zvFrogManager>(Inactive::Include);
  if (!registry || !player) return false;
  for (const Ref<zvFrogData>& frog : registry->playerFrogs) {
    // frogStarted is not asked here, so a registered frog counts even before it has started.
    if (frog && !frog->isKilled && frog->player == player) return true;
  }
  return false;
}

// Lists without this id stay unchanged, so the caller need not know where the frog was filed.
// deathTime is not set here, and the physics step measures from it.
void zvFrogManager::RemoveFrog(const Ref<zvFrogData>& frog) {
  if (!frog) return;
  if (const auto player = frog->GetPlayer()) player->wasPlaying = false;
  RemoveById(playerFrogs, frog->frogId);
  frogPlayers.Remove(frog->playerNum());
  RemoveById(NPCFrogs, frog->frogId);
  RemoveById(frogs, frog->frogId);
  RemoveById(pigs, frog->frogId);
  // Each hit on a dead frog kills it again; it is listed once.
  if (!frog->isNPC && !deadPlayers.Contains(frog)) deadPlayers.Add(frog);
}

List<Ref<zvFrogData>> zvFrogManager::GetNPCsInRange(const Vec3& position, float range) {
  return Filter(NPCFrogs, [&](const auto& frog) {
    return frog && !frog->isKilled && frog->frogStarted && IsNear(*frog, position, range);
  });
}

List<Ref<zvFrogData>> zvFrogManager::GetPlayerFrogs() {
  return Filter(playerFrogs, [](const auto& frog) { return frog && !frog->isKilled && frog->frogStarted; });
}

List<Ref<zvFrogData>> zvFrogManager::GetDeadFrogs() {
  return Filter(playerFrogs, [](const auto& frog) { return frog && frog->isKilled && frog->frogStarted; });
}

List<Ref<zvFrogData>> zvFrogManager::GetBodiesInRange(const Vec3& position, float range) {
  const auto near = [&](const Ref<zvFrogData>& frog) {
    return frog && !frog->isKilled && frog->frogStarted && IsNear(*frog, position, range);
  };
  List<Ref<zvFrogData>> found = Filter(pigs, near);
  found.AddAll(Filter(frogs, near));
  return found;
}

List<Ref<zvFrogData>> zvFrogManager::GetBodiesInRange(const Vec3& position, float range, const Vec3& /*direction*/) {
  const auto near = [&](const Ref<zvFrogData>& frog) {
    return frog && !frog->isKilled && (frog->frogStarted || frog->isNPC) && IsNear(*frog, position, range);
  };
  List<Ref<zvFrogData>> found = Filter(pigs, near);
  found.AddAll(Filter(frogs, near));
  return found;
}

// Answered by the player management, not from the lists kept here.
bool zvFrogManager::IsPlayersInRange(const Vec3& position, float range) {
  return zvPlayerManagement::PlayersInRange(position, range);
}

bool zvFrogManager::CanKillPlayers() { return zvSaveDataManager::GetBoolean(zvSaveDataManager::SETTINGS, "pvp", 0); }

void zvFrogManager::ForceUpdatePlayerMaterials() {
  // GetPlayerFrogs passes only living, started player frogs, so NPCs keep their material.
  for (const auto& frog : GetPlayerFrogs()) frog->UpdateMaterial();
}

void zvFrogManager::CloseUI(int playerNum, std::string_view layerId) {
  if (const auto frog = GetFrogByPlayerNum(playerNum)) frog->CloseUI(layerId);
}

void zvFrogManager::ForceBallPlayer(int playerNum) {
  if (const auto frog = GetFrogByPlayerNum(playerNum)) frog->ForceBall();
}

void zvFrogManager::ForceReleasePlayer(int playerNum) {
  if (const auto frog = GetFrogByPlayerNum(playerNum)) frog->ReleasePlayer();
}

void zvFrogManager::TriggerExpression(int expression, int playerNum) {
  if (const auto frog = GetFrogByPlayerNum(playerNum)) frog->PlayExpression(expression);
}

void zvFrogManager::Suicide(int playerNum) {
  if (const auto frog = GetFrogByPlayerNum(playerNum)) frog->AttemptSuicide();
}

void zvFrogManager::RespawnToStart(int playerNum) {
  if (const auto frog = GetFrogByPlayerNum(playerNum)) frog->RespawnToStart();
}

void zvFrogManager::ResetToStart(int playerNum) {
  if (const auto frog = GetFrogByPlayerNum(playerNum)) frog->ResetToStart();
}

void zvFrogManager::PhysicsStep() {
  // A frog destroyed by other means leaves nothing to finish.
  deadPlayers.RemoveWhere([](const Ref<zvFrogData>& frog) { return !frog || frog->IsDoomed(); });
  for (int index = 0; index < deadPlayers.Count();) {
    // A copy, not a reference into the list, because RemoveAt below drops the entry while the frog
    // is still needed.
    const Ref<zvFrogData> frog = deadPlayers[index];
    const float dead = Clock::Now() - frog->deathTime;
    // Once completelyDead is set this stage is skipped, so the camera and avatar are not removed
    // again on each step.
    if (dead > kCompletelyDeadSeconds && !frog->completelyDead) {
      frog->SetCompletelyDead();
      if (frog->player) {
        zvUICameraManager::RemoveUICamera(frog->player);
        frog->player->RemoveAvatar();
      }
    }
    // Both conditions are needed, so no frog is destroyed before its first stage. A death at 100 s
    // is finished just after 105 s and destroyed just after 115 s.
    if (dead > kDestroySeconds && frog->completelyDead) {
      deadPlayers.RemoveAt(index);
      if (frog->frog) Destroy(frog->frog->Owner());
      Destroy(frog->Owner());
      // The index stays, since the next frog has moved into this place.
      continue;
    }
    ++index;
  }
}

}  // namespace game::zvDepreciated
