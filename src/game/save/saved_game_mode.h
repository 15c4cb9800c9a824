#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/save/records/file_records.h"

namespace game {

class zvWRAPSCostumeEntry;

/// What a match uses where nothing has been chosen.
struct zvDefaultGameModeSettings {
  ZV_STRUCT(zvDefaultGameModeSettings);

  std::string scenario;
  std::string map;
  std::string weapons;
  std::string item;
  int rounds = 0;
};

/// A costume that everyone wears when an item is chosen for the match.
struct zvBonusCostume {
  ZV_STRUCT(zvBonusCostume);

  std::string costume;  ///< The choice of item.
  Ref<zvWRAPSCostumeEntry> costumeEntry;
};

/// The party match: its settings, players, rounds and wins, which a file carries from scene to scene.
class zvSavedGameMode : public zvDynamicSingleton<zvSavedGameMode> {
  ZV_TYPE(zvSavedGameMode, zvDynamicSingleton<zvSavedGameMode>);

 public:
  zvDefaultGameModeSettings defaultSettings;
  std::string mode = "versus_001";  ///< Names the file.
  bool jumpToJoin = true;
  bool allowLoadPlayers = true;
  bool playerCanRespawn = true;
  bool useGameModeSettings = false;
  List<zvBonusCostume> bonusCostumes;
  std::string deathLayer = "wasted";

  zvGameModeData gameModeData;

  static Ref<zvSavedGameMode> GetInstance() { return Instance(); }

  // Reading a choice that was never made takes the default into the record. Setting one saves nothing.
  static std::string scenario() { return Choice(Data().scenario, Instance()->defaultSettings.scenario); }
  static std::string map() { return Choice(Data().map, Instance()->defaultSettings.map); }
  static std::string item() { return Choice(Data().item, Instance()->defaultSettings.item); }
  static std::string weapons() { return Choice(Data().weapons, Instance()->defaultSettings.weapons); }
  static int rounds();
  static int currentRound() { return Data().currentRound; }
  static bool instantKill() { return Data().instantKill; }
  static void SetScenario(std::string_view scenario) { Data().scenario = scenario; }
  static void SetMap(std::string_view map) { Data().map = map; }
  static void SetItem(std::string_view item) { Data().item = item; }
  static void SetWeapons(std::string_view weapons) { Data().weapons = weapons; }
  static void SetRounds(int rounds) { Data().rounds = rounds; }
  static void SetCurrentRound(int round) { Data().currentRound = round; }
  static void SetInstantKill(bool instantKill) { Data().instantKill = instantKill; }

  static bool applyUseGameModeSettings() { return Instance()->useGameModeSettings; }
  static bool allowJumpToJoin() { return Instance()->jumpToJoin; }
  static bool allowRespawn() { return Instance()->playerCanRespawn; }
  static std::string wastedUILayer() { return applyUseGameModeSettings() ? "wasted_vsmode" : Instance()->deathLayer; }

  /// `maps` are those on offer, with "random" itself first.
  static void StartMatch(const List<std::string>& maps);
  /// Goes to the next round's map, or after the last to the podium.
  static void StartNextRound();
  /// Puts those who are playing into the record.
  static void SaveActivePlayers();
  static void SaveGameMode();
  /// Gives the record's players their slots, avatars and costumes in this scene.
  static void ValidateSavedPlayers();

  /// How many have won more rounds, so 0 is first place.
  static int GetPlacement(std::string_view playerId);
  static void AddDeathMatchWinner(std::string_view winnerId) { ++Ensure(Data().winners)[winnerId]; }
  /// Does nothing: only `StartMatch` clears the wins.
  static void ResetScore() {}

 protected:
  void Init() override;
  void SceneUnloading() override;

 private:
  static zvGameModeData& Data() { return Instance()->gameModeData; }
  static std::string Choice(std::optional<std::string>& chosen, const std::string& fallback);
  /// Nothing when the match is over.
  static std::optional<std::string> NextMap();
  void RestorePlayer(const zvSerializablePlayerData& saved);

  bool _hasSaveFailed = false;
};

/// The objects that go with one choice of weapons.
struct zvWeaponGameModeArrangement {
  ZV_STRUCT(zvWeaponGameModeArrangement);

  std::string mode;
  List<Ref<SceneObject>> objects;
};

/// Lays out the weapons that were chosen for the match.
class zvSavedGameModeWeaponDisplay : public Component {
  ZV_TYPE(zvSavedGameModeWeaponDisplay, Component);

 public:
  List<zvWeaponGameModeArrangement> modeArragements;

 protected:
  void Started() override;
};

}  // namespace game
