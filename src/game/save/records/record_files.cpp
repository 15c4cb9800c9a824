/*
 * Loads and saves unlocked items, worlds and matches as files in the data folder. Most
 * zvSaveSystem functions only choose a record type and a prefix; Load and Save do the work and
 * share s_unread. Load answers a default record when it cannot give a stored one, and marks a file
 * that it could neither read nor move away. Save refuses a marked path until a later Load clears
 * the mark, so that a default record does not replace existing progress.
 */
#include "game/save/save_system.h"

#include <set>
#include "engine/app/application.h"
#include "engine/storage/file.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage_news.h"
#include "game/save/records/record_stream.h"

namespace game {

namespace {

using Path = std::filesystem::path;

// Unlocked items use this prefix with no name, giving data.frog, while a world named "town" gives
// datatown.frog.
constexpr std::string_view kFileCopy = "data";
constexpr std::string_view kWhat = "game";

/// Files that are there but were not read: what is in memory knows nothing of them, and must not replace them.
Static<std::set<Path>> s_unread;

/// Nothing for a name that could lead out of the data folder.
std::optional<Path> PathOf(std::string_view prefix, std::string_view name) {
  // A separator would put the file in another folder, and a null character could cut the path
  // short. The load or save is then given up.
  if (name.find_first_of("/\\") != name.npos || name.find('\0') != name.npos) {
    LogError("\"{}\" cannot be the name of a save", name);
    return std::nullopt;
  }
  return Application::Get().DataFolder() / fmt::format("{}{}.frog", prefix, name);
}

template <class T>
T Load(std::string_view prefix, std::string_view name = {}) {
  const auto path = PathOf(prefix, name);
  if (!path) return {};
  // The mark reflects only the latest attempt, so a file that can be read again may also be saved
  // again.
  s_unread->erase(*path);
  const FileContents contents = ReadFile(*path);
  if (contents || contents.IsAbsent()) NoteReadAgain(*path);
  // A missing file is no error and leaves no mark, so the first save can create it.
  if (contents.IsAbsent()) return {};
  if (!contents) {
    LogError("Cannot read {}: {}", path->string(), contents.error.message());
    NoteKeptUnread(kWhat, *path, contents.error.message());
    s_unread->insert(*path);
    return {};
  }
  std::string error;
  if (auto record = DecodeRecord<T>(contents.bytes, error)) return *std::move(record);
  LogError("Setting aside {}, which is unreadable: {}", path->string(), error);
  if constexpr (std::is_same_v<T, zvWorldData>) LogError("NO WORLD DATA FOUND HERE ?? ");
  // Once the undecodable file has been moved, its path is free for a new save. If the move fails,
  // the file is still in place and is marked like one that could not be read.
  if (const std::error_code unmoved = SetFileAside(*path)) {
    NoteKeptUnread(kWhat, *path, unmoved.message());
    s_unread->insert(*path);
  } else {
    NoteSetAside(kWhat, *path, error);
  }
  return {};
}

template <class T>
bool Save(const T& record, std::string_view prefix, std::string_view name = {}) {
  const auto path = PathOf(prefix, name);
  if (!path) return false;
  // A marked path fails without the file being touched, and is logged and noted like a failed
  // write.
  const std::error_code error = s_unread->contains(*path) ? std::make_error_code(std::errc::operation_not_permitted)
                                                          : WriteFileAtomically(*path, EncodeRecord(record));
  if (error) LogError("Cannot save {}: {}", path->string(), error.message());
  NoteWrite(kWhat, *path, error);
  return !error;
}

List<std::string> LegacyIds(std::string_view key) {
  const std::string json = Preferences::Get().GetString(key);
  LogInfo("loaded {} {}", key, json);
  const Value stored = Value::ParseJson(json).value_or(nullptr);
  List<std::string> ids;
  for (const Value& item : stored.Items()) {
    // Items of other types are skipped: ["a", 3, "b"] gives a and b.
    if (item.IsText()) ids.Add(item.AsText());
  }
  return ids;
}

}  // namespace

bool zvSaveSystem::SaveItemsToFile(const List<std::string>& toys, const List<std::string>& disks,
                                   const List<std::string>& costumes) {
  // The constructor takes toys, disks and costumes in this order, which is not that of the fields.
  // All three have one type, so a swap would still compile.
  return Save(zvUnlockedItemsData(toys, disks, costumes), kFileCopy);
}

// Differs from the file copy only in its prefix; the file goes to the same data folder.
bool zvSaveSystem::SaveToCloud(const zvUnlockedItemsData& data) { return Save(data, ZQ_CLOUD_FILENAME); }
zvUnlockedItemsData zvSaveSystem::LoadItemsFromFile() { return Load<zvUnlockedItemsData>(kFileCopy); }
zvUnlockedItemsData zvSaveSystem::LoadFromCloud() { return Load<zvUnlockedItemsData>(ZQ_CLOUD_FILENAME); }
// The constructor with lists sets isSet, so the result counts as set even when both lists are
// empty. Costumes are not looked up in the preferences.
zvUnlockedItemsData zvSaveSystem::LoadItemsFromPreferences() { return {LegacyIds("toys"), LegacyIds("disks"), {}}; }

bool zvSaveSystem::SaveWorldToFile(const zvWorldData& data, std::string_view world) {
  return Save(data, kFileCopy, world);
}

bool zvSaveSystem::SaveWorldToCloud(const zvWorldData& data, std::string_view world) {
  return Save(data, ZQ_CLOUD_WORLD, world);
}

zvWorldData zvSaveSystem::LoadWorldFromFile(std::string_view world) { return Load<zvWorldData>(kFileCopy, world); }
zvWorldData zvSaveSystem::LoadWorldFromCloud(std::string_view world) {
  return Load<zvWorldData>(ZQ_CLOUD_WORLD, world);
}

bool zvSaveSystem::SaveGameModeDataToCloud(const zvGameModeData& data, std::string_view mode) {
  return Save(data, ZQ_GAME_MODE, mode);
}

zvGameModeData zvSaveSystem::LoadGameModeDataFromCloud(std::string_view mode) {
  return Load<zvGameModeData>(ZQ_GAME_MODE, mode);
}

}  // namespace game
