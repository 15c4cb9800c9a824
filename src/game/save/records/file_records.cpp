/*
 * Merges progress records and describes them as text. A merge only adds or raises: missing ids are
 * appended and counts take the larger value. The answer tells whether the record gained anything.
 */
#include "game/save/records/file_records.h"

#include <fmt/ranges.h>

namespace game {

namespace {

bool AddMissing(List<std::string>& ids, const List<std::string>& others) {
  const int count = ids.Count();
  for (const std::string& id : others) ids.AddUnique(id);
  return ids.Count() > count;
}

bool AddMissing(std::optional<List<std::string>>& ids, const List<std::string>& others) {
  // An absent list stays absent when there is nothing to add, so merging empty data leaves the
  // record as it was.
  if (!ids && !others.IsEmpty()) ids.emplace();
  return ids && AddMissing(*ids, others);
}

/// Takes anything that points at a list or a map.
std::string Listed(const auto& items) { return items ? fmt::format("{}", fmt::join(*items, ", ")) : "absent"; }

}  // namespace

bool zvUnlockedItemsData::AddData(const zvUnlockedItemsData& other) {
  bool grew = AddMissing(toys, other.GetToys());
  // The |= runs this merge even when grew is already true; a short-circuiting || would skip the
  // remaining lists.
  grew |= AddMissing(disks, other.GetDisks());
  grew |= AddMissing(costumes, other.GetCostumeItems());
  return grew;
}

std::string zvUnlockedItemsData::DebugString() const {
  return fmt::format("toys: {}\n  disks: {}\n  costumes: {}", Listed(toys), Listed(disks), Listed(costumes));
}

int64_t zvWorldData::Now() {
  constexpr int64_t kSecondsBefore1970 = 62'135'596'800;
  constexpr int64_t kTicksPerSecond = 10'000'000;
  // Whole seconds become ticks, so 1970 begins at 621355968000000000. The top bit makes the result
  // negative, below the 0 of a world that was never saved; compare moments through Ticks.
  return ((Clock::UniversalDate().ToUnixTime() + kSecondsBefore1970) * kTicksPerSecond) | INT64_MIN;
}

// Clears the top two bits and keeps the lower 62.
int64_t zvWorldData::Ticks() const { return timestamp & (INT64_MAX >> 1); }

bool zvWorldData::AddInformation(const zvWorldData& other) {
  // Compared before the next line raises snowkills, which would hide the difference.
  bool changed = other.snowkills > snowkills;
  snowkills = std::max(snowkills, other.snowkills);
  if (other.avatarNames) changed |= AddMissing(Ensure(avatarNames), *other.avatarNames);

  // Made even when the other record has no counts, and not reported as a change.
  auto& counts = Ensure(collectedItemData);
  if (!other.collectedItemData) return changed;
  for (const auto& [id, count] : *other.collectedItemData) {
    // With {a: 2, b: 5} here and {a: 3, b: 4, c: 0} in the other, the result is {a: 3, b: 5, c:
    // 0}. An id that is new here is taken even at 0 and counts as a change.
    if (counts.Contains(id) && counts.At(id) >= count) continue;
    counts.Set(id, count);
    changed = true;
  }
  return changed;
}

std::string zvWorldData::DebugString() const {
  return fmt::format("{} avatars, {} snow kills\n  locations: {}\n  collected: {}\n  counters: {}",
                     avatars ? avatars->Count() : 0, snowkills, Listed(locations), Listed(collectedItemData),
                     Listed(nads));
}

std::string zvGameModeData::DebugString() const {
  std::string text =
      fmt::format("{} in {}, round {} of {}", scenario.value_or(""), map.value_or(""), currentRound, rounds);
  if (!players) return text;
  for (const auto& player : *players) {
    if (!player) continue;
    text += fmt::format("\n  {} wears: {}", player->deviceGUID.deviceName.value_or(""),
                        Listed(player->costumeData.costume));
  }
  return text;
}

}  // namespace game
