/*
 * Runs a match across scenes from one record, saved under the name of the mode. StartMatch resets
 * the record and hands over to StartNextRound, which picks a map, counts the round, saves and only
 * then changes scene. Init loads the record, and ValidateSavedPlayers rebuilds the players from
 * it. Getters may write defaults into the record, and a failed save is tried again when the scene
 * unloads. The weapon display reads its choice from the same record.
 */
#include "game/save/saved_game_mode.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/avatar/selection/player_avatar_selection_system.h"
#include "game/core/lists.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

namespace {

constexpr const char* kPodiumScene = "lab_podiumRoom_A_Core";

// The player must have an avatar, which SaveActivePlayers checks first. Without an entity or an
// assembler the matching field stays unset; RestorePlayer reads an unset id as an empty one and an
// unset costume as nothing to put on.
std::shared_ptr<zvSerializablePlayerData> RecordOf(const Ref<zvPlayer>& player) {
  auto record = std::make_shared<zvSerializablePlayerData>();
  record->deviceGUID = {player->GetGUID(), player->deviceName()};
  record->activeInMode = true;
  if (const auto entity = player->avatar->avatarEntity()) record->avatarid = entity->avatarid();
  if (const auto assembler = player->avatar->WRAPSAssembler())
    Ensure(record->costumeData.costume) = assembler->GetCurrentCostume();
  return record;
}

}  // namespace

ZV_DESCRIBE(zvDefaultGameModeSettings, "zvData") { ZV_FIELDS(scenario, map, weapons, item, rounds); }
ZV_DESCRIBE(zvBonusCostume, "zvData") { ZV_FIELDS(costume, costumeEntry); }

ZV_DESCRIBE(zvSavedGameMode, "zvData") {
  ZV_FIELDS(defaultSettings, mode, jumpToJoin, allowLoadPlayers, playerCanRespawn, useGameModeSettings);
  ZV_FIELDS(bonusCostumes, deathLayer);
}

void zvSavedGameMode::Init() {
  LogInfo("INIT  mode data process");
  // With nothing saved the record is empty, and the getters fill it from defaultSettings as they
  // are read.
  gameModeData = zvSaveSystem::LoadGameModeDataFromCloud(mode);
}

void zvSavedGameMode::SceneUnloading() {
  if (_hasSaveFailed) SaveGameMode();
}

std::string zvSavedGameMode::Choice(std::optional<std::string>& chosen, const std::string& fallback) {
  // An empty text counts as unset, so setting a choice to nothing brings the default back.
  if (!chosen || chosen->empty()) chosen = fallback;
  return *chosen;
}

int zvSavedGameMode::rounds() {
  // Zero means unset. If the default is zero too, NextMap finds 0 >= 0 and the match goes straight
  // to the podium.
  if (Data().rounds == 0) SetRounds(Instance()->defaultSettings.rounds);
  return Data().rounds;
}

// The round, maps and wins are reset before StartNextRound, because it reads the first two and
// saves the whole record.
void zvSavedGameMode::StartMatch(const List<std::string>& maps) {
  SaveActivePlayers();
  SetCurrentRound(0);
  Data().gameMaps = std::make_shared<List<std::string>>(maps);
  Ensure(Data().winners).Clear();
  StartNextRound();
}

void zvSavedGameMode::StartNextRound() {
  // NextMap compares the rounds already started, so the count rises only after it has answered.
  // With rounds at 3, the first three calls see 0, 1 and 2 and load a map; the fourth sees 3 and
  // goes to the podium uncounted.
  const auto scene = NextMap();
  if (scene) ++Data().currentRound;
  SaveGameMode();
  zvSceneNavigator::GoToScene(scene.value_or(kPodiumScene));
}

std::optional<std::string> zvSavedGameMode::NextMap() {
  if (currentRound() >= rounds()) return std::nullopt;
  if (map() != "random") return map();
  const List<std::string>& maps = Ensure(Data().gameMaps);
  // The first entry is the word random itself, so a single entry leaves no map to draw. For the
  // same reason the draw below starts at 1.
  if (maps.Count() <= 1) {
    LogError("ranome error in level load");
    return std::nullopt;
  }
  const std::string& picked = maps[RandomRange(1, maps.Count())];
  LogInfo("random selected {}", picked);
  return picked;
}

void zvSavedGameMode::SaveActivePlayers() {
  auto& records = Ensure(Data().players);
  records.Clear();
  for (const Ref<zvPlayer>& player : zvPlayerManagement::GetPlayers()) {
    // RecordOf reads through the avatar, so a player without one must be passed over here.
    if (player->avatar && player->GetGUID() != zvPlayer::CONTROLS_NOT_FOUND) records.Add(RecordOf(player));
  }
  LogError("players saved {}", Data().DebugString());
}

void zvSavedGameMode::SaveGameMode() {
  const auto self = Instance();
  self->_hasSaveFailed = !zvSaveSystem::SaveGameModeDataToCloud(self->gameModeData, self->mode);
}

void zvSavedGameMode::ValidateSavedPlayers() {
  // Holds the list through its own pointer, so it outlives the loop even if the record is given
  // another list meanwhile.
  const auto players = Data().players;
  if (!Instance()->allowLoadPlayers || !players) return;
  for (const auto saved : *players) {
    if (saved) Instance()->RestorePlayer(*saved);
  }
}

void zvSavedGameMode::RestorePlayer(const zvSerializablePlayerData& saved) {
  const std::string avatarid = saved.avatarid.value_or("");
  const auto player = zvPlayerManagement::CreatePlayerFromGUID(saved.deviceGUID.GUID.value_or(""));
  if (!player || !zvAvatarEntityManager::EntityExistsByAvatarId(avatarid)) return;
  const auto location = zvAvatarEntityManager::GetPlayableWorldLocationByAvatarId(avatarid);
  if (!location) return;
  // An avatar already spawned is reused. A new one is made only where the location spawns on
  // player activation; otherwise the check below ends the restore.
  if (!location->spawnedAvatar && location->spawnWithPlayerActivation) location->CreateAvatarInScene();
  const Ref<zvAvatar> avatar = location->spawnedAvatar;
  if (!avatar) return LogError("WE DID NOT FIND THE AVATAR");
  avatar->SetPlayer(player);
  // On its feet where it was spawned, and behind its player's camera, as a player given a frog in the scene is.
  zvPlayerAvatarSelectionSystem::StartPlaying(avatar, player, /*fromHome=*/false);

  const SharedList<std::string> costume = saved.costumeData.costume;
  const Ref<zvWRAPSAssembler> assembler = avatar->WRAPSAssembler();
  // Leaving here skips the bonus costume as well. An empty costume list does not: it only leaves
  // the avatar's present pieces on.
  if (!costume || !assembler) return;
  if (!costume->IsEmpty()) {
    assembler->ReplaceAllItems(*costume);
    // The new pieces hang on the rig that moves, or they stay where they were made.
    const Ref<zvCharacterRigManager> rigs = avatar->rigManager();
    const Ref<zvCharacterRig> rig = rigs ? (rigs->activeRig ? rigs->activeRig : rigs->homeRig) : nullptr;
    if (rig) assembler->AssignToRig(rig);
  }
  if (!useGameModeSettings || item() == "none") return;
  // Comes after the saved costume is put on, so IsWornBy sees what the player brought along.
  for (const zvBonusCostume& bonus : bonusCostumes) {
    if (bonus.costume != item() || !bonus.costumeEntry) continue;
    // A frog that chose the match's item keeps it.
    if (!bonus.costumeEntry->IsWornBy(*assembler)) bonus.costumeEntry->AssignToAvatar(avatar);
  }
}

int zvSavedGameMode::GetPlacement(std::string_view playerId) {
  const auto& winners = Ensure(Data().winners);
  const int own = winners.Get(playerId);
  // Equal wins share a place: wins of 3, 3 and 1 give placements 0, 0 and 2.
  return static_cast<int>(std::ranges::count_if(winners.Values(), [own](int wins) { return wins > own; }));
}

ZV_DESCRIBE(zvWeaponGameModeArrangement, "zvData") { ZV_FIELDS(mode, objects); }
ZV_DESCRIBE(zvSavedGameModeWeaponDisplay, "zvData") { ZV_FIELDS(modeArragements); }

void zvSavedGameModeWeaponDisplay::Started() {
  std::string chosen = zvSavedGameMode::weapons();
  // A choice with no arrangement of its own falls back to allweapons. If that is not listed
  // either, no arrangement matches and the loop switches each one off.
  if (modeArragements.IndexWhere([&](const auto& each) { return each.mode == chosen; }) < 0) chosen = "allweapons";
  for (const auto& arrangement : modeArragements) SetAllActive(arrangement.objects, arrangement.mode == chosen);
}

}  // namespace game
