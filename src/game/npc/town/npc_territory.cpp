#include "game/npc/town/npc_territory.h"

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
}

zvNPCTerritory::zvNPCTerritory() = default;
zvNPCTerritory::~zvNPCTerritory() = default;

// TODO(gangs): the launch, the loops and the spots follow with the customizer and the ragdoll.
void zvNPCTerritory::LaunchTerritory() {}
void zvNPCTerritory::Started() {}
void zvNPCTerritory::Disabled() { isSpawning = false; }

}  // namespace game
