#pragma once

#include "game/npc/town/npc_light_controller.h"
#include "game/prelude.h"

namespace game {

class zvDummyFrog;
class zvNPCLightController;

/// One gang of a territory: frogs of one type, some of them roaming, the others standing at zone markers.
struct zvNPCTypeDistribution {
  ZV_STRUCT(zvNPCTypeDistribution);

  std::string groupname = "voverizcasual";
  zvNPCFrogType type = zvNPCFrogType::CASUAL;
  int frogCount = 20;   ///< Frogs in the gang.
  int freeRoaming = 5;  ///< Of those, how many roam freely; the others stand at markers.
};

/// A volume of a territory: the inside (or the outside) of a sphere, cut by a height or a box test.
struct zvNPCTerritoryDetection {
  ZV_STRUCT(zvNPCTerritoryDetection);

  float radius = 250;       ///< Metres.
  bool innerRadius = true;  ///< The inside of the sphere; false, the outside.
  bool checkDistance = true;
  bool checkAbove = true;
  bool checkBelow = true;
  bool checkBox = false;   ///< A box test replaces the height test.
  float w = 540;           ///< Metres: the box's extent along x.
  float h = 85;            ///< Metres: along y.
  float d = 625;           ///< Metres: along z.
  Ref<SceneObject> trans;  ///< The volume's centre.

  bool IsValid(const Vec3& position) const;
};

/// One standing spot.
class zvNPCMarker : public Component {
  ZV_TYPE(zvNPCMarker, Component);

 public:
  bool isStanding = false;
  LayerMask validFloors{};   ///< Set by `LockToFloor`.
  Vec3 castRay{0, -1, 0};    ///< Which way the floor is looked for.
  float floorOffset = 0.1f;  ///< Metres kept above the floor.
  bool useLockToFloor = true;

  /// Sets the marker down on the floor below it, found from 50 m above; stays where it is without one.
  void LockToFloor();
  double GetRandomDouble();
};

/// A named group of standing spots under a territory.
class zvNPCZone : public Component {
  ZV_TYPE(zvNPCZone, Component);

 public:
  std::string zoneName = "thehighstreet";
  List<zvNPCFrogType> validTypes;           ///< The gangs that may stand here.
  List<Ref<zvNPCMarker>> markers;           ///< Gathered on first use.
  List<Ref<zvNPCMarker>> availableMarkers;  ///< Not taken yet, in a random order.
  bool hasGotMarkers = false;

  bool HasType(zvNPCFrogType type) const;
  /// Gathers the markers once.
  void GetMarkers();
  bool HasAvailableMarker();
  /// Takes the first marker left; empty when none is.
  Ref<zvNPCMarker> GetNextAvailableMarker();
  /// Any of its markers, taken or not; empty when it has none.
  Ref<SceneObject> GetRandomMarkerTransform();
  double GetRandomDouble();

 private:
  Random _chance;  ///< Its own, seeded by its name when it gathers its markers, as the territory's is.
};

/// The ground of some gangs of NPC frogs: makes them once, keeps them, wakes them while a camera is inside and puts
/// them to sleep when none is.
class zvNPCTerritory : public Component {
  ZV_TYPE(zvNPCTerritory, Component);

 public:
  zvNPCTerritory();
  ~zvNPCTerritory() override;

  std::string territoryName = "voveriz";  ///< Unique in the scene.
  Ref<SceneObject> npcPrefab;             ///< The template of one NPC frog.
  bool allowInPocketMode = true;
  bool allowNPCQuantityScaling = true;         ///< Gang sizes follow "npcquantity".
  List<zvNPCTypeDistribution> distribution;    ///< The gangs.
  List<Ref<zvNPCZone>> zones;                  ///< Gathered from its tree at launch.
  bool territoryHasWayPoints = false;          ///< Its NPCs walk between waypoints; else spots are made up.
  float spawnRadius = 10;                      ///< Metres: half the side of the square in which made-up spots lie.
  List<Ref<zvNPCMarker>> randomMarkers;        ///< The made-up spots.
  int npcCounter = 0;                          ///< Handed to a new NPC before its set-up.
  float checkWandererDistance = 700;           ///< Metres.
  List<Ref<SceneObject>> tWayPoints;           ///< The shared waypoints inside it.
  int npcId = 0;                               ///< The next NPC's id.
  List<Ref<zvNPCLightController>> activeNPCS;  ///< Updated while it is active.
  List<Ref<zvDummyFrog>> activeNPCRagdolls;
  OrderedMap<int, Ref<zvNPCLightController>> npcs;  ///< Every registered NPC, by id.
  OrderedMap<std::string, Ref<zvNPCZone>> zonesByName;
  List<zvNPCTerritoryDetection> detection;        ///< What lies in it.
  List<zvNPCTerritoryDetection> playerDetection;  ///< Where a camera wakes it.
  bool capAtGreat = false;                        ///< "npcquantity" counts as 50 at most.
  bool territoryActive = false;
  bool reSpawnWhenLow = false;  ///< Destroyed NPCs are replaced while it is active.
  int targetNPCCount = 1;       ///< Replacements are made while fewer are registered.
  int maxToRespawn = 0;         ///< The most replacements in its life; 0, no limit.
  int totalRespawned = 0;
  bool isSpawning = false;
  bool startAutomatically = true;  ///< Launches when it starts.

  void LaunchTerritory();
  void GatherZones();
  void CreateZoneFrogs();
  void DistributeGang(const zvNPCTypeDistribution& gang);

  void TerritoryUpdate();
  void TerritoryFixedUpdate();
  void TerritoryLateUpdate();

  /// Whether a camera is inside; wakes or puts to sleep its NPCs as that changes.
  bool IsPlayerActive();
  void ActivateTerritory();
  void DeactivateTerritory();
  void WakeFrogs();
  void SleepFrogs();
  bool IsInTerritory(const Vec3& position) const;
  void AddWayPoint(const Ref<SceneObject>& waypoint);

  void AddNPC(const Ref<zvNPCLightController>& npc);
  void RemoveNPC(const Ref<zvNPCLightController>& npc);
  void SetNPCActive(const Ref<zvNPCLightController>& npc);
  void SetNPCNotActive(const Ref<zvNPCLightController>& npc);
  void AddNPCRagdoll(const Ref<zvDummyFrog>& ragdoll);
  const List<Ref<zvNPCLightController>>& GetActiveNPCs() const { return activeNPCS; }
  const List<Ref<zvDummyFrog>>& GetActiveNPCRagdolls() const { return activeNPCRagdolls; }

  void AddAccessoryToAll(const std::string& accessoryId);
  void RemoveAccessoryToAll(const std::string& accessoryId);
  void AddSharkHat() { AddAccessoryToAll("deadlytsharkhat"); }
  void AddEggHats() { AddAccessoryToAll("egghat"); }
  void RemoveEggHats() { RemoveAccessoryToAll("egghat"); }

  /// A spot to walk to: a waypoint of its own, or a new made-up one. Empty when it has waypoints but none inside.
  Ref<SceneObject> GetRandomTarget();
  /// A random waypoint of its own; empty when it has none.
  Ref<SceneObject> GetRandomTargetPosition();
  /// A marker of a random zone; empty when there is none.
  Ref<SceneObject> GetRandomStandingPosition();
  /// Starts a replacement unless one is under way.
  void SpawnReplacementFrog();

 protected:
  void Started() override;
  void Disabled() override;

 private:
  Routine SpawnReplacement();
  /// The NPC at `position` and `rotation`, dressed as `type`, numbered and begun; or nothing without its parts.
  Ref<zvNPCLightController> MakeNPC(const Vec3& position, const Quat& rotation, zvNPCFrogType type,
                                    const std::string& zoneName, bool freeRoaming, bool respawn);
  /// Turns `spot` to a random heading and gives the point a metre from it the same way.
  Vec3 RandomOffsetAbout(const Ref<SceneObject>& spot);

  Random _chance;  ///< Its own, seeded by its name, so that its townsfolk change nothing else that chance decides.
};

}  // namespace game
