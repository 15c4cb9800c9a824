/*
 * Populates an area with NPCs and keeps them running. LaunchTerritory scales the gang sizes,
 * gathers the zones and places each frog on a free zone marker or, failing that, on a random spot.
 * AddNPC lists frogs in npcs by id, while activeNPCS holds those that the update loops step. The
 * late update prunes the active lists and asks for replacements. Spots and shuffles draw from
 * streams seeded by name, so the order of the draws affects where frogs end up.
 */
#include "game/npc/town/npc_territory.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/queries.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_light_customizer.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/players/player_management.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvNPCTypeDistribution, "") { ZV_FIELDS(groupname, type, frogCount, freeRoaming); }
ZV_DESCRIBE(zvNPCTerritoryDetection, "") {
  ZV_FIELDS(radius, innerRadius, checkDistance, checkAbove, checkBelow, checkBox, w, h, d, trans);
}
ZV_DESCRIBE(zvNPCMarker, "zvNPC") { ZV_FIELDS(isStanding, castRay, floorOffset, useLockToFloor); }
ZV_DESCRIBE(zvNPCZone, "zvNPC") { ZV_FIELDS(zoneName, validTypes); }
ZV_DESCRIBE(zvNPCTerritory, "zvNPC") {
  ZV_FIELDS(territoryName, npcPrefab, allowInPocketMode, allowNPCQuantityScaling, distribution, territoryHasWayPoints,
            spawnRadius, checkWandererDistance, detection, playerDetection, capAtGreat, reSpawnWhenLow, targetNPCCount,
            maxToRespawn, startAutomatically);
  ZV_OPERATIONS(LaunchTerritory, ActivateTerritory, DeactivateTerritory, SpawnReplacementFrog);
}

namespace {

/// Gives each entry a random key 0..1 and sorts by it.
template <class T>
void RandomOrder(List<T>& items, Random& chance) {
  List<std::pair<float, T>> keyed;
  for (auto& item : items) keyed.Add({chance.Value(), item});
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  items.Clear();
  for (auto& [key, item] : keyed) items.Add(item);
}

uint64_t SeedOf(std::string_view name) {
  // A base 131 hash that wraps at 64 bits, so equal names start equal streams. The cast keeps
  // bytes above 127 from turning negative where char is signed.
  uint64_t seed = 0x7465727269746F72;
  for (const char c : name) seed = seed * 131 + static_cast<unsigned char>(c);
  return seed;
}

}  // namespace

// The volumes.

bool zvNPCTerritoryDetection::IsValid(const Vec3& p) const {
  if (!trans) return false;
  const Vec3 c = trans->Position();
  bool r = false;
  if (checkBox)
    r = std::abs(p.x - c.x) < w / 2 && std::abs(p.y - c.y) < h / 2 && std::abs(p.z - c.z) < d / 2;
  else if (checkAbove)
    r = p.y >= c.y;
  else if (checkBelow)
    r = p.y < c.y;
  if (!checkDistance) return r;
  const float distance = Distance(p, c);
  if (innerRadius) return distance < radius;
  if (distance <= radius) return false;
  // Here the point lies beyond the radius, and a box still has to contain it. With radius 10 and a
  // box 40 wide, a point 15 along x passes, while 5 is too near and 25 is outside the box.
  return checkBox ? r : true;
}

// Markers and zones.

void zvNPCMarker::LockToFloor() {
  validFloors = LayerMask::Named({"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera", "Mechanics"});
  // The cast starts 50 units back along the ray, so a marker sunk a little below the floor still
  // finds it. With castRay (0, -1, 0), floorOffset 0.5 and a floor at height 10, the marker ends
  // at 10.5. Without a hit it stays put.
  const Vec3 from = Owner()->Position() - castRay * 50.0f;
  if (const auto hit = CastRay(from, castRay, kInfinity, validFloors, QueryTriggers::Ignore))
    Owner()->SetPosition(hit->point - castRay * floorOffset);
}

double zvNPCMarker::GetRandomDouble() { return RandomValue(); }

bool zvNPCZone::HasType(zvNPCFrogType type) const { return validTypes.Contains(type); }

void zvNPCZone::GetMarkers() {
  // The flag is set and its old value tested in one go, so the gathering, seeding and shuffle
  // happen once. The methods that use _chance or the marker lists call this first because it fills
  // them.
  if (std::exchange(hasGotMarkers, true)) return;
  markers = GetAllInChildren<zvNPCMarker>();
  availableMarkers = markers;
  _chance = Random(SeedOf(zoneName));
  RandomOrder(availableMarkers, _chance);
}

bool zvNPCZone::HasAvailableMarker() {
  GetMarkers();
  return !availableMarkers.IsEmpty();
}

Ref<zvNPCMarker> zvNPCZone::GetNextAvailableMarker() {
  GetMarkers();
  if (availableMarkers.IsEmpty()) return nullptr;
  const auto marker = availableMarkers.First();
  // A marker is handed out once. The full list stays in markers, so GetRandomMarkerTransform can
  // still return one already taken.
  availableMarkers.RemoveAt(0);
  return marker;
}

Ref<SceneObject> zvNPCZone::GetRandomMarkerTransform() {
  GetMarkers();
  if (markers.IsEmpty()) return nullptr;
  const auto& marker = markers[_chance.Range(0, markers.Count())];
  return marker ? marker->Owner() : nullptr;
}

double zvNPCZone::GetRandomDouble() {
  GetMarkers();
  return _chance.Value();
}

// The territory.

zvNPCTerritory::zvNPCTerritory() = default;
zvNPCTerritory::~zvNPCTerritory() = default;

void zvNPCTerritory::Started() {
  // Seeded before the launch, which draws from this stream to place frogs.
  _chance = Random(SeedOf(territoryName));
  if (startAutomatically) LaunchTerritory();
}

void zvNPCTerritory::Disabled() { isSpawning = false; }

void zvNPCTerritory::LaunchTerritory() {
  int q = zvSaveDataManager::GetInteger(zvSaveDataManager::SETTINGS, "npcquantity");
  if (capAtGreat && q > 50) q = 50;
  float f = 1;
  if (allowNPCQuantityScaling) {
    const float c = static_cast<float>(q) / 50;
    // Quantity 25 gives 0.5, 50 gives 1, 75 gives 2.5 and 100 or more gives 4. With capAtGreat the
    // factor stays at 1 or below.
    f = q >= 100 ? 4 : c > 1 ? (c - 1) * 3 + 1 : c;
  }
  zvNPCLightManager::GetInstance()->Init();
  if (f <= 0.1f) return;
  for (auto& gang : distribution) {
    if (gang.frogCount < 2) continue;
    const bool keepsSize = gang.type == zvNPCFrogType::POLICE || gang.type == zvNPCFrogType::ROBBER ||
                           gang.type == zvNPCFrogType::KING || gang.type == zvNPCFrogType::COFFEESHOP;
    // These gangs may shrink with the setting but do not grow.
    if (f > 1 && keepsSize) continue;
    // Rounds up, taking off a little first so that float error does not add a frog: 10 at a factor
    // of 1.6 can come out just above 16 and would become 17.
    gang.frogCount = static_cast<int>(std::ceil(f * static_cast<float>(gang.frogCount) - 1e-4f));
    gang.freeRoaming = static_cast<int>(std::ceil(f * static_cast<float>(gang.freeRoaming) - 1e-4f));
  }
  GatherZones();
  // Done before placing, since GetRandomTarget picks from tWayPoints when territoryHasWayPoints is
  // set.
  if (tWayPoints.IsEmpty()) zvNPCLightManager::GetInstance()->CalculateZoneWayPoints();
  CreateZoneFrogs();
}

void zvNPCTerritory::GatherZones() {
  zones = GetAllInChildren<zvNPCZone>();
  zonesByName = {};
  for (const auto& zone : zones)
    if (zone && !zonesByName.Contains(zone->zoneName)) zonesByName[zone->zoneName] = zone;
}

void zvNPCTerritory::CreateZoneFrogs() {
  for (const auto& gang : List<zvNPCTypeDistribution>(distribution)) DistributeGang(gang);
}

Vec3 zvNPCTerritory::RandomOffsetAbout(const Ref<SceneObject>& spot) {
  // Turns the spot itself, which callers then read as the frog's rotation, and draws a second
  // angle for a step of one unit away from it.
  spot->SetRotation(AngleAxis(static_cast<float>(_chance.Range(0, 360)), kUp));
  return AngleAxis(static_cast<float>(_chance.Range(0, 360)), kUp) * Vec3(1, 0, 0);
}

void zvNPCTerritory::DistributeGang(const zvNPCTypeDistribution& gang) {
  List<Ref<zvNPCZone>> candidates;
  for (const auto& zone : zones)
    if (zone && zone->HasType(gang.type)) candidates.Add(zone);
  for (int i = 0; i < gang.frogCount; ++i) {
    // Shuffled anew for each frog, so a gang spreads over its zones rather than filling one after
    // another.
    RandomOrder(candidates, _chance);
    // With frogCount 5 and freeRoaming 2, frogs 0 and 1 roam and 2 to 4 look for markers.
    const bool freeRoaming = i < gang.freeRoaming;
    Ref<SceneObject> spot;
    Vec3 offset{0};
    std::string zoneName = "null";
    if (!freeRoaming) {
      for (const auto& zone : candidates) {
        if (!zone->HasAvailableMarker()) continue;
        if (const auto marker = zone->GetNextAvailableMarker()) {
          spot = marker->Owner();
          zoneName = zone->zoneName;
        }
        break;
      }
    }
    // Roamers come here, and so do frogs for which no marker is left. The latter keep freeRoaming
    // false and the zone name "null".
    if (!spot) {
      spot = GetRandomTarget();
      if (spot) offset = RandomOffsetAbout(spot);
    }
    if (!spot) continue;
    MakeNPC(spot->Position() + offset, spot->Rotation(), gang.type, zoneName, freeRoaming, false);
  }
}

Ref<zvNPCLightController> zvNPCTerritory::MakeNPC(const Vec3& position, const Quat& rotation, zvNPCFrogType type,
                                                  const std::string& zoneName, bool freeRoaming, bool respawn) {
  if (!npcPrefab) return nullptr;
  const auto made = Instantiate(npcPrefab, position, rotation);
  if (respawn) made->SetName(made->Name() + "TSpawn");
  if (respawn) totalRespawned += 1;
  const auto dresser = made->GetInChildren<zvNPCLightCustomizer>();
  if (!dresser) return nullptr;
  dresser->SetCostume(type, zvNPCLightCustomizer::kRandomSkin);
  const auto controller = dresser->GetNPCController();
  if (!controller) return nullptr;
  // AddNPC overwrites this id with one from its own counter, and npcs is keyed by that. The fields
  // are filled before BeginNPC so that it starts with them set.
  controller->npcId = npcCounter;
  controller->territory = this;
  controller->isPathFinding = territoryHasWayPoints;
  controller->currentZoneName = zoneName;
  npcCounter += 1;
  controller->BeginNPC(freeRoaming);
  return controller;
}

// Spots.

Ref<SceneObject> zvNPCTerritory::GetRandomTarget() {
  if (territoryHasWayPoints) return GetRandomTargetPosition();
  // Each call adds a new marker object under the territory, within a square of side twice
  // spawnRadius. The position is set before LockToFloor, which casts from there.
  const Vec3 place =
      Owner()->Position() + Vec3(_chance.Range(-spawnRadius, spawnRadius), 0, _chance.Range(-spawnRadius, spawnRadius));
  const auto spot = SceneObject::Create("randommarker");
  spot->SetPosition(place);
  spot->SetRotation(AngleAxis(static_cast<float>(_chance.Range(0, 360)), kUp));
  const auto marker = spot->Add<zvNPCMarker>();
  marker->LockToFloor();
  spot->SetParent(Owner());
  randomMarkers.Add(marker);
  return spot;
}

Ref<SceneObject> zvNPCTerritory::GetRandomTargetPosition() {
  // A random spot from an empty list is none.
  if (tWayPoints.IsEmpty()) return nullptr;
  const int index = _chance.Range(0, tWayPoints.Count());
  return tWayPoints[tWayPoints.HasIndex(index) ? index : 0];
}

Ref<SceneObject> zvNPCTerritory::GetRandomStandingPosition() {
  if (zones.IsEmpty()) return nullptr;
  const auto& zone = zones[_chance.Range(0, zones.Count())];
  return zone ? zone->GetRandomMarkerTransform() : nullptr;
}

// Membership.

bool zvNPCTerritory::IsInTerritory(const Vec3& position) const {
  // The volumes form a union. With none listed, no position is inside and AddWayPoint takes
  // nothing.
  for (const auto& volume : detection)
    if (volume.IsValid(position)) return true;
  return false;
}

void zvNPCTerritory::AddWayPoint(const Ref<SceneObject>& waypoint) {
  if (waypoint && IsInTerritory(waypoint->Position())) tWayPoints.Add(waypoint);
}

void zvNPCTerritory::AddNPC(const Ref<zvNPCLightController>& npc) {
  if (!npc) return;
  npc->npcId = npcId;
  npcs[npcId] = npc;
  npcId += 1;
}

void zvNPCTerritory::RemoveNPC(const Ref<zvNPCLightController>& npc) {
  if (!npc) return;
  // Both steps find the frog by npcId, so it must still hold the id that AddNPC gave it.
  SetNPCNotActive(npc);
  npcs.Remove(npc->npcId);
}

void zvNPCTerritory::SetNPCActive(const Ref<zvNPCLightController>& npc) {
  if (!npc || npc->NPCActive) return;
  npc->NPCActive = true;
  activeNPCS.Add(npc);
}

void zvNPCTerritory::SetNPCNotActive(const Ref<zvNPCLightController>& npc) {
  if (!npc || !npc->NPCActive) return;
  for (int i = activeNPCS.Count() - 1; i >= 0; --i) {
    if (activeNPCS[i] && activeNPCS[i]->npcId == npc->npcId) {
      activeNPCS.RemoveAt(i);
      npc->NPCActive = false;
      return;
    }
  }
}

void zvNPCTerritory::AddNPCRagdoll(const Ref<zvDummyFrog>& ragdoll) {
  if (ragdoll) activeNPCRagdolls.Add(ragdoll);
}

// Waking and sleeping.

bool zvNPCTerritory::IsPlayerActive() {
  // One camera inside one playerDetection volume is enough. Besides answering, this wakes the
  // frogs or puts them to sleep, but only when the answer changes.
  for (const auto& camera : zvCameraManager::GetActiveCameraComponents()) {
    if (!camera) continue;
    const auto place = camera->GetCameraTransform();
    if (!place) continue;
    for (const auto& volume : playerDetection) {
      if (!volume.IsValid(place->Position())) continue;
      if (!territoryActive) WakeFrogs();
      territoryActive = true;
      return true;
    }
  }
  if (territoryActive) SleepFrogs();
  territoryActive = false;
  return false;
}

void zvNPCTerritory::ActivateTerritory() {
  // Holds until IsPlayerActive next runs, which sets the state from the cameras again.
  if (!territoryActive) WakeFrogs();
  territoryActive = true;
}

void zvNPCTerritory::DeactivateTerritory() {
  if (territoryActive) SleepFrogs();
  territoryActive = false;
}

void zvNPCTerritory::WakeFrogs() {
  for (const auto& npc : List<Ref<zvNPCLightController>>(activeNPCS))
    if (npc) npc->WakeFrog();
}

void zvNPCTerritory::SleepFrogs() {
  for (const auto& npc : List<Ref<zvNPCLightController>>(activeNPCS))
    if (npc) npc->SleepFrog();
}

// The loops. Each visits the NPCs that were listed when it began and still are, once each, whatever leaves the list
// on the way.

void zvNPCTerritory::TerritoryUpdate() {
  // useSimplePhysics splits the work: frogs with it set are stepped here, the others in
  // TerritoryFixedUpdate.
  for (const auto& npc : List<Ref<zvNPCLightController>>(activeNPCS))
    if (npc && activeNPCS.Contains(npc) && npc->useSimplePhysics) npc->NPCUpdate();
}

void zvNPCTerritory::TerritoryFixedUpdate() {
  for (const auto& npc : List<Ref<zvNPCLightController>>(activeNPCS))
    if (npc && activeNPCS.Contains(npc) && !npc->useSimplePhysics) npc->NPCFixedUpdate();
}

void zvNPCTerritory::TerritoryLateUpdate() {
  activeNPCS.RemoveWhere([](const Ref<zvNPCLightController>& npc) { return !npc; });
  for (const auto& npc : List<Ref<zvNPCLightController>>(activeNPCS)) {
    if (!npc || !activeNPCS.Contains(npc)) continue;
    if (npc->NPCLateUpdate()) continue;
    // A false answer takes the frog off the active list, flag and entry together. Its entry in
    // npcs is left alone here, so it still counts towards targetNPCCount.
    npc->NPCActive = false;
    activeNPCS.Remove(npc);
  }
  const int ragdolls = activeNPCRagdolls.Count();
  // Clears killed ragdolls from the front and stops at the first one not killed, so a killed one
  // behind it waits.
  for (int i = 0; i < ragdolls && !activeNPCRagdolls.IsEmpty(); ++i) {
    const auto& head = activeNPCRagdolls.First();
    if (head && !head->IsKilled()) break;
    activeNPCRagdolls.RemoveAt(0);
  }
  // A maxToRespawn of 0 means no limit. Repeated requests do not pile up, since isSpawning lets
  // one replacement through at a time: a shortfall of three is made up one by one.
  if (reSpawnWhenLow && territoryActive && npcs.Count() < targetNPCCount &&
      (maxToRespawn == 0 || totalRespawned < maxToRespawn))
    SpawnReplacementFrog();
}

// Replacements.

void zvNPCTerritory::SpawnReplacementFrog() {
  if (isSpawning) return;
  isSpawning = true;
  Start(SpawnReplacement());
}

Routine zvNPCTerritory::SpawnReplacement() {
  const auto spot = GetRandomTarget();
  if (!spot) {
    isSpawning = false;
    co_return;
  }
  // Fixed before the wait, so the place watched for players is where the frog appears.
  const Vec3 point = spot->Position() + RandomOffsetAbout(spot);
  while (isSpawning && zvPlayerManagement::PlayersInRange(point, 30)) co_await Seconds(0.5f);
  isSpawning = false;
  // The spot is tested again because it may have been destroyed during the wait.
  if (!spot || distribution.IsEmpty()) co_return;
  MakeNPC(point, spot->Rotation(), distribution.First().type, "null", true, true);
}

// Accessories.

void zvNPCTerritory::AddAccessoryToAll(const std::string& accessoryId) {
  for (const auto& [id, npc] : npcs) {
    if (!npc) continue;
    if (npc->IsRagdoll()) {
      // A ragdoll only notes the id, and holds one at a time, so a later accessory replaces an
      // earlier one still queued.
      npc->queuedAccessory = accessoryId;
      continue;
    }
    const auto dresser = npc->GetCustomizer();
    if (!dresser) continue;
    dresser->SetAccesoriesManager();
    zvCostumeManager::SetNPCAccessory(accessoryId, dresser->GetAccessoriesManager());
  }
}

void zvNPCTerritory::RemoveAccessoryToAll(const std::string& accessoryId) {
  for (const auto& [id, npc] : npcs) {
    if (!npc) continue;
    // One lying down when it was put on all would otherwise stand up in it after the others have lost theirs.
    if (npc->queuedAccessory == accessoryId) npc->queuedAccessory.clear();
    const auto dresser = npc->GetCustomizer();
    if (!dresser) continue;
    dresser->SetAccesoriesManager();
    zvCostumeManager::RemoveNPCAccessory(accessoryId, dresser->GetAccessoriesManager());
  }
}

}  // namespace game
