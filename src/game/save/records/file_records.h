#pragma once

#include "game/prelude.h"
#include "game/save/records/avatar_records.h"

namespace game {

/// Everything that the player has unlocked for good.
struct zvUnlockedItemsData {
  using Ids = List<std::string>;

  zvUnlockedItemsData() = default;
  zvUnlockedItemsData(Ids toyIds, Ids diskIds, Ids costumeIds)
      : toys(std::move(toyIds)), costumes(std::move(costumeIds)), disks(std::move(diskIds)), isSet(true) {}

  Ids GetToys() const { return toys.value_or(Ids{}); }
  Ids GetDisks() const { return disks.value_or(Ids{}); }
  Ids GetCostumeItems() const { return costumes.value_or(Ids{}); }
  /// Appends the ids that this lacks; answers whether there were any.
  bool AddData(const zvUnlockedItemsData& other);
  std::string DebugString() const;

  std::optional<Ids> toys = Ids{};
  std::optional<Ids> costumes = Ids{};
  std::optional<Ids> disks = Ids{};
  bool isSet = false;  ///< False in the record that stands in for a missing file.
};

/// The progress made in one world.
struct zvWorldData {
  /// The present moment in the form of `timestamp`.
  static int64_t Now();
  /// The moment in `timestamp`, in units of 100 ns since the year 1.
  int64_t Ticks() const;
  /// Takes the other's avatar names, and its kills and collected counts where larger; answers whether any were.
  bool AddInformation(const zvWorldData& other);
  std::string DebugString() const;

  int64_t timestamp = 0;  ///< Of the last save: universal ticks, with the top bit set.
  int64_t playTime = 0;
  float worldTime = 0;
  SharedMap<zvSerializableAvatarData> avatars;
  SharedList<std::string> locations;
  SharedList<std::string> avatarNames;
  int64_t snowkills = 0;
  SharedMap<int> collectedItemData;
  SharedMap<int> nads;
};

/// A party match, as it is carried from scene to scene.
struct zvGameModeData {
  std::string DebugString() const;

  SharedList<std::shared_ptr<zvSerializablePlayerData>> players;
  std::optional<std::string> scenario;
  std::optional<std::string> map;  ///< A scene's name, or "random".
  int rounds = 0;
  std::optional<std::string> item;
  std::optional<std::string> weapons;
  bool instantKill = false;
  int currentRound = 0;  ///< How many have been started.
  SharedList<std::shared_ptr<zvSerializableFAPSData>> faps;
  SharedList<std::string> gameMaps;
  SharedMap<int> winners;  ///< Rounds won, by avatar id.
};

}  // namespace game
