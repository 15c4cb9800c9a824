/*
 * Houses bots in the cells of hives and lets them out through doors. The system finds the hives,
 * numbers them and sets each one up; a hive then sorts its cells by type, shares its doors among
 * them and fills its abodes with bots that have no avatar yet. A request for activation picks a
 * random hive, which picks a random occupant, takes it out of its cell and places it at an exit.
 * Reaching the system through instance() is what triggers the setup.
 */
#include "game/npc/bots/hive.h"

#include "game/core/singleton.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/npc/bots/navigation_agent.h"
#include "game/props/faps/faps_identity.h"

namespace game {
namespace {

/// Hives draw from a stream of their own, so that letting a bot out changes no other chance in the town.
Random& HiveChance() {
  static Static<Random> s_chance{Random(0x4849564553)};
  return *s_chance;
}

template <class T>
const T* PickFrom(const List<T>& list) {
  // Points into the list itself, so it holds only while that list lives unchanged; null when the
  // list is empty.
  return list.IsEmpty() ? nullptr : &list[HiveChance().Range(0, list.Count())];
}

}  // namespace

ZV_DESCRIBE(zvHiveCell, "zvBIOS") { ZV_FIELDS(title, FAPSIdentity, type, maxCapacity); }
ZV_DESCRIBE(zvHiveDoor, "zvBIOS") { ZV_FIELDS(isEntrance, isExit); }
ZV_DESCRIBE(zvHive, "zvBIOS") {
  ZV_FIELDS(hiveName, cells);
  ZV_OPERATIONS(ReleaseBot);
}
ZV_DESCRIBE(zvHiveSystem, "zvBIOS") { ZV_OPERATIONS(RequestBotActivation); }

// Doors.

Ref<zvNavigationTarget> zvHiveDoor::navigationTarget() {
  if (!_navigationTarget) {
    // Added on the first request, so a door that nobody heads for carries no target.
    _navigationTarget = Owner()->Add<zvNavigationTarget>();
    _navigationTarget->navigationTargetType = zvNavigationTargetType::HIVE;
  }
  return _navigationTarget;
}

// A hive.

void zvHive::Init() {
  if (std::exchange(inited, true)) return;
  // Comes before the abodes are filled, because a bot entering a cell copies the cell's hive into
  // its status.
  OrganizeCells();
  CollectDoorways();
  EmptyHive();
  PopulateAbode();
}

void zvHive::OrganizeCells() {
  cellsByType.clear();
  for (zvHiveCell& cell : cells) {
    cell.hive = Ref<zvHive>(this);
    // These are addresses of elements in cells, and bots keep such addresses too, so cells must
    // not grow or be reordered once this has run.
    cellsByType[cell.type].Add(&cell);
  }
}

void zvHive::CollectDoorways() {
  doors = GetAllInChildren<zvHiveDoor>(Inactive::Include);
  List<Ref<zvHiveDoor>> exits;
  List<Ref<zvHiveDoor>> entrances;
  for (const Ref<zvHiveDoor>& door : doors) {
    // A door with both flags lands in both lists, one with neither in none. Every cell gets the
    // same two lists.
    if (door->isExit) exits.Add(door);
    if (door->isEntrance) entrances.Add(door);
  }
  for (zvHiveCell& cell : cells) {
    cell.possibleExits = exits;
    cell.possibleEntrances = entrances;
  }
}

void zvHive::EmptyHive() {
  for (zvHiveCell& cell : cells) cell.occupancy = {};
}

void zvHive::PopulateAbode() {
  for (zvHiveCell& cell : cells) {
    if (cell.type != zvHiveCellType::ABODE) continue;
    for (int made = 0; made < cell.maxCapacity; ++made) {
      const Ref<zvBot> bot = zvBotManager::GenerateBot();
      if (!bot) return;  // No bot manager: there is nobody to house.
      bot->homeHive = id;
      // Kept for later: the avatar is made from it when the bot is released.
      bot->FAPSIdentity = cell.FAPSIdentity;
      bot->EnterCell(cell);
      cell.occupancy.Add(bot);
    }
  }
}

Ref<zvHiveDoor> zvHive::GetRandomHiveEntrance() {
  List<Ref<zvHiveDoor>> entrances;
  // Doors repeat here once per cell, evenly: 3 cells sharing 2 entrances give 6 entries, 3 for
  // each door, so the odds stay equal.
  for (const zvHiveCell& cell : cells) entrances.AddAll(cell.possibleEntrances);
  const Ref<zvHiveDoor>* door = PickFrom(entrances);
  return door ? *door : nullptr;
}

List<zvHiveCell*> zvHive::GetCellsByType(zvHiveCellType type) const {
  const auto found = cellsByType.find(type);
  return found == cellsByType.end() ? List<zvHiveCell*>{} : found->second;
}

Ref<zvHiveDoor> zvHive::GetDoor(const zvBot& bot, bool exit) {
  const zvHiveCell* cell = bot.botCellStatus ? bot.botCellStatus->currentCell : nullptr;
  if (!cell) return nullptr;
  const Ref<zvHiveDoor>* door = PickFrom(exit ? cell->possibleExits : cell->possibleEntrances);
  return door ? *door : nullptr;
}

void zvHive::ReleaseBot() {
  List<Ref<zvBot>> occupants;
  // All abodes are pooled before the draw, so a cell with more occupants is more likely to lose
  // one.
  for (zvHiveCell* cell : GetCellsByType(zvHiveCellType::ABODE)) occupants.AddAll(cell->occupancy);
  const Ref<zvBot>* picked = PickFrom(occupants);
  if (!picked || !*picked || !(*picked)->inCell()) return;
  const Ref<zvBot> bot = *picked;
  const Ref<zvHiveDoor> door = GetDoor(*bot, true);
  // Checked before the bot leaves its cell, so that without an exit it stays housed and can be
  // picked again.
  if (!door) return LogError("attemp to release bot failed - no Door");
  bot->LeaveCell();
  bot->SetAvatarLocation(door->exitTransform());
  // From here on the manager updates the bot and gives it turns to think.
  zvBotManager::Activate(bot->identity);
}

// The system.

Ref<zvHiveSystem> zvHiveSystem::instance() {
  const Ref<zvHiveSystem> system = FindManager<zvHiveSystem>({});
  if (system) system->Init();
  return system;
}

void zvHiveSystem::Init() {
  // Raised before gathering, so a call to instance() made during the setup does not start it
  // again.
  if (std::exchange(inited, true)) return;
  Gather();
  for (const auto& [id, hive] : hiveById) {
    // Gathering has already set these hives up, so their own guard makes this a no-op for them.
    if (hive) hive->Init();
  }
  isLoaded = true;
}

bool zvHiveSystem::IsLoading() {
  // Looks the system up without instance(), so that asking does not start the setup. A scene with
  // no system counts as not loading, whereas the bot manager reports loading when it is absent.
  const Ref<zvHiveSystem> system = FindManager<zvHiveSystem>({});
  return system && !system->isLoaded;
}

void zvHiveSystem::GatherHives() {
  if (const Ref<zvHiveSystem> system = instance()) system->Gather();
}

void zvHiveSystem::Gather() {
  hiveById.clear();
  activeHives = {};
  hivesByCellType.clear();
  for (const Ref<zvHive>& hive : FindAllInScenes<zvHive>()) {
    // The id must be set before Init, which copies it into each new bot as its home.
    hive->id = nextHiveId++;
    hiveById[hive->id] = hive;
    activeHives.Add(hive->id);
    hive->Init();
    // A hive with three abodes is listed once under that type, so the later draw is even between
    // hives, not between cells.
    for (const zvHiveCell& cell : hive->cells) hivesByCellType[cell.type].AddUnique(hive->id);
  }
}

void zvHiveSystem::RequestBotActivation() {
  const Ref<zvHiveSystem> system = instance();
  const int* id = system ? PickFrom(system->activeHives) : nullptr;
  if (!id) return;
  const auto found = system->hiveById.find(*id);
  // The chosen hive may have nobody at home, in which case the request ends with no bot released.
  if (found != system->hiveById.end() && found->second) found->second->ReleaseBot();
}

Ref<zvHive> zvHiveSystem::GetRandomHiveByType(zvHiveCellType type) {
  const auto listed = hivesByCellType.find(type);
  const int* id = listed == hivesByCellType.end() ? nullptr : PickFrom(listed->second);
  if (!id) return nullptr;
  const auto found = hiveById.find(*id);
  return found == hiveById.end() ? nullptr : found->second;
}

Ref<zvNavigationTarget> zvHiveSystem::GetHiveEntranceTarget(zvHiveCellType type) {
  const Ref<zvHiveSystem> system = instance();
  const Ref<zvHive> hive = system ? system->GetRandomHiveByType(type) : nullptr;
  // The type selects the hive only; the entrance is drawn from all that the hive has.
  const Ref<zvHiveDoor> door = hive ? hive->GetRandomHiveEntrance() : nullptr;
  return door ? door->navigationTarget() : nullptr;
}

}  // namespace game
