/*
 * Init fills a registry of territories by name and shares the waypoints out among them. From then
 * on Frame and PhysicsStep run the territories named in activeTerritories, and LateFrame rebuilds
 * that list before it runs the late updates. Lookups go by name and pass over an entry that is
 * gone or null. The shark attack and the egg hunt are flags here, with hats handed to every
 * registered territory.
 */
#include "game/npc/town/npc_light_manager.h"

#include "engine/navigation/path_seeker.h"
#include "game/npc/town/egg_timer.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_territory.h"

namespace game {

ZV_DESCRIBE(zvNPCLightManager, "zvNPC") {
  ZV_FIELDS(maximumNPCS);
  ZV_OPERATIONS(StartSharkAttack, StartEggTimer, AddEgg, EndEggTimer);
}

namespace {

// One lasting empty list, so that getters returning a reference have something to refer to when a
// territory is unknown.
const List<Ref<zvNPCLightController>>& NoFrogs() {
  static const List<Ref<zvNPCLightController>> none;
  return none;
}

}  // namespace

Ref<zvNPCLightManager> zvNPCLightManager::GetInstance() {
  if (!*s_instance) {
    // Logged whenever no instance is held yet, even if the scene already has a manager that is
    // then merely found.
    LogError("WHY IS THIS BEING MADE");
    *s_instance = FindInScenes<zvNPCLightManager>();
    if (!*s_instance) {
      LogInfo("MADE AN INSTANCE of _zvNPCLightManager HERE");
      const auto object = SceneObject::Create("_zvNPCLightManager");
      *s_instance = object->Get<zvNPCLightManager>();
      if (!*s_instance) *s_instance = object->Add<zvNPCLightManager>();
    }
  }
  (*s_instance)->Init();
  return *s_instance;
}

bool zvNPCLightManager::HasInstance() { return static_cast<bool>(*s_instance); }

void zvNPCLightManager::Destroyed() {
  // Only the registered manager clears the pointer; the end of a second one leaves it standing.
  if (*s_instance == this) *s_instance = nullptr;
}

void zvNPCLightManager::Init() {
  // The flag is set before the work, so a call that comes back through GetInstance during the scan
  // returns at once. Init itself doesn't pick up territories or waypoints that join the scene
  // later.
  if (std::exchange(inited, true)) return;
  activeTerritories = {};
  const auto found = FindAllInScenes<zvNPCTerritory>();
  wayPoints = {};
  for (const auto& node : FindAllInScenes<WaypointNode>()) wayPoints.Add(node->Owner());
  for (const auto& territory : found) {
    if (territories.Contains(territory->territoryName))
      LogWarning("Two territories are named {}: the later one is registered", territory->territoryName);
    territories[territory->territoryName] = territory;
  }
  CalculateZoneWayPoints();
}

void zvNPCLightManager::CalculateZoneWayPoints() {
  for (const auto& [name, territory] : territories) {
    if (!territory) continue;
    for (const auto& waypoint : wayPoints) territory->AddWayPoint(waypoint);
  }
}

Ref<SceneObject> zvNPCLightManager::GetRandomTargetPosition() {
  // An empty list has no spot to give: the manager's own place stands in, as for a list that is missing.
  if (wayPoints.IsEmpty()) {
    LogWarning("NPC incorrect refereal of Transform");
    return Owner();
  }
  // The upper bound is excluded, so the list must not be empty here.
  return wayPoints[_chance.Range(0, wayPoints.Count())];
}

List<Vec3> zvNPCLightManager::GetLimitedWayPoints(const Vec3& location, float radius) const {
  List<Vec3> near;
  for (const auto& waypoint : wayPoints)
    if (waypoint && Distance(waypoint->Position(), location) < radius) near.Add(waypoint->Position());
  return near;
}

// The reference is to the territory's own list, not a copy, so it changes as that territory's NPCs
// come and go. Copy it before doing anything in a loop that may alter it.
const List<Ref<zvNPCLightController>>& zvNPCLightManager::GetActiveFrogsInTerritory(const std::string& name) const {
  const auto found = territories.Find(name);
  if (!found || !*found) return NoFrogs();
  return (*found)->activeNPCS;
}

// These three getters rely on fixed territory names; a scene without such a territory gives an
// empty list, not an error.
const List<Ref<zvNPCLightController>>& zvNPCLightManager::GetWantedInTerritory() const {
  return GetActiveFrogsInTerritory("voveriz_criminals");
}
const List<Ref<zvNPCLightController>>& zvNPCLightManager::GetVIPInTerritory() const {
  return GetActiveFrogsInTerritory("voveriz_ploviks");
}
const List<Ref<zvNPCLightController>>& zvNPCLightManager::GetJOKEInTerritory() const {
  return GetActiveFrogsInTerritory("voveriz_joke");
}

// A fresh list, covering the territories that were active at the last rebuild.
List<Ref<zvNPCLightController>> zvNPCLightManager::GetActiveNPCs() const {
  List<Ref<zvNPCLightController>> all;
  for (const auto& name : activeTerritories)
    if (const auto found = territories.Find(name); found && *found)
      for (const auto& npc : (*found)->activeNPCS) all.Add(npc);
  return all;
}

List<Ref<zvDummyFrog>> zvNPCLightManager::GetActiveNPCRagdolls() const {
  List<Ref<zvDummyFrog>> all;
  for (const auto& name : activeTerritories)
    if (const auto found = territories.Find(name); found && *found)
      for (const auto& ragdoll : (*found)->activeNPCRagdolls) all.Add(ragdoll);
  return all;
}

// Modes.

void zvNPCLightManager::StartSharkAttack() {
  // Nothing in these methods turns the attack off again, and while it is on no egg hunt can start.
  // A hunt already under way goes on.
  if (sharkAttack) return;
  AddSharkHats();
  sharkAttack = true;
}

void zvNPCLightManager::AddSharkHats() {
  for (const auto& [name, territory] : territories)
    if (territory) territory->AddSharkHat();
}

void zvNPCLightManager::StartEggTimer() {
  if (sharkAttack || eggHatsActive) return;
  AddEggHats();
  zvEggTimer::GetInstance()->StartTimer();
  eggHatsActive = true;
}

void zvNPCLightManager::AddEggHats() {
  for (const auto& [name, territory] : territories)
    if (territory) territory->AddEggHats();
}

void zvNPCLightManager::AddEgg() {
  if (eggHatsActive) zvEggTimer::GetInstance()->AddEgg();
}

void zvNPCLightManager::EndEggTimer() {
  if (!eggHatsActive) return;
  zvEggTimer::GetInstance()->EndTimer();
  // Cleared before the hats go, so an AddEgg that comes during their removal is not counted.
  eggHatsActive = false;
  RemoveEggHats();
}

void zvNPCLightManager::RemoveEggHats() {
  for (const auto& [name, territory] : territories)
    if (territory) territory->RemoveEggHats();
}

// The loops.

void zvNPCLightManager::CheckActiveTerritories() {
  activeTerritories.Clear();
  for (const auto& [name, territory] : territories)
    if (territory && territory->IsPlayerActive()) activeTerritories.Add(name);
}

void zvNPCLightManager::Frame() {
  // The count is taken once and the size tested again each time, because an update may change the
  // list. Names added meanwhile wait for the next frame; if three names shrink to one, the loop
  // ends at i = 1.
  const int count = activeTerritories.Count();
  for (int i = 0; i < count && i < activeTerritories.Count(); ++i)
    if (const auto found = territories.Find(activeTerritories[i]); found && *found) (*found)->TerritoryUpdate();
}

void zvNPCLightManager::PhysicsStep() {
  const int count = activeTerritories.Count();
  for (int i = 0; i < count && i < activeTerritories.Count(); ++i)
    if (const auto found = territories.Find(activeTerritories[i]); found && *found) (*found)->TerritoryFixedUpdate();
}

void zvNPCLightManager::LateFrame() {
  if (eggHatsActive && zvEggTimer::GetInstance()->CheckFinished()) EndEggTimer();
  // A territory that has just become active gets its late update in this same frame, but its first
  // TerritoryUpdate only in the next.
  CheckActiveTerritories();
  // Loops over a copy, so a late update may change activeTerritories without upsetting the loop.
  for (const auto& name : List<std::string>(activeTerritories)) {
    if (const auto found = territories.Find(name); found && *found)
      (*found)->TerritoryLateUpdate();
    else
      LogWarning("No such territory  {}", name);
  }
}

}  // namespace game
