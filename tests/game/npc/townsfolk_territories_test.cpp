/*
 * Tests NPC territories and the light manager that links them: the shape of a detection volume,
 * the scaling of gangs by the quantity setting, the choice of spots, the sharing of waypoints, and
 * the lists of NPCs. Territories are spawned with automatic start off, so nothing is scaled until
 * a test calls `LaunchTerritory`, and the setting has to be written before that call. Waypoints
 * are handed out when the manager is first asked for, so the territories and nodes of that test
 * must exist by then.
 */
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_territory.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class NPCTerritories : public EngineTest {
 protected:
  /// A territory of two gangs, with nothing to make them from: its launch only sizes the gangs.
  Ref<zvNPCTerritory> Territory(std::string_view extra = "") {
    // The doubled braces are literal ones for the formatter. `extra` is pasted straight after a
    // value, so it has to bring its own leading comma, and `_made` gives each territory of a test
    // a name of its own.
    return Spawn(fmt::format(R"({{"name": "ground", "components": {{"zvNPCTerritory": {{
        "territoryName": "t{}", "startAutomatically": false {}, "distribution": [
          {{"type": "CASUAL", "frogCount": 20, "freeRoaming": 5}}, {{"type": "POLICE", "frogCount": 6, "freeRoaming": 0}},
          {{"type": "COFFEESHOP", "frogCount": 1, "freeRoaming": 1}}]}}}}}})",
                             ++_made, extra))
        ->Get<zvNPCTerritory>();
  }

  static void SetQuantity(int quantity) {
    zvSaveDataManager::SetInteger(quantity, zvSaveDataManager::SETTINGS, "npcquantity");
  }

  int _made = 0;
};

TEST_F(NPCTerritories, AVolumeIsABallOrWhatItsTestsLeave) {
  const auto centre = Spawn(R"({"name": "centre", "position": [10, 5, 0]})");
  struct Case {
    const char* what;
    zvNPCTerritoryDetection volume;
    Vec3 point;
    bool inside;
  };
  // Each volume below is copied from an earlier one with a few settings changed, so the order of
  // these lines matters: `noDistanceNeither`, for one, also inherits the disabled distance and the
  // disabled test above.
  zvNPCTerritoryDetection ball;
  zvNPCTerritoryDetection noDistanceAbove;
  noDistanceAbove.checkDistance = false;
  zvNPCTerritoryDetection noDistanceBelow = noDistanceAbove;
  noDistanceBelow.checkAbove = false;
  zvNPCTerritoryDetection noDistanceNeither = noDistanceBelow;
  noDistanceNeither.checkBelow = false;
  zvNPCTerritoryDetection outsideBox;
  outsideBox.innerRadius = false;
  outsideBox.checkBox = true;
  outsideBox.radius = 20;
  outsideBox.w = outsideBox.h = outsideBox.d = 100;
  zvNPCTerritoryDetection outsideBall = outsideBox;
  outsideBall.checkBox = false;
  // The centre is at x = 10 and the default radius is 250: x = 259.9 is 249.9 away and inside,
  // while 260 is exactly 250 away and outside. Without the distance, a point below the centre
  // counts only when `checkAbove` is off.
  for (Case c : std::initializer_list<Case>{
           {"just inside the default ball", ball, {259.9f, 5, 0}, true},
           {"on the default ball's edge", ball, {260, 5, 0}, false},
           {"below the centre, in the ball: the distance alone counts", ball, {10, -100, 0}, true},
           {"without distance, at the centre's height", noDistanceAbove, {1000, 5, 0}, true},
           {"without distance, below", noDistanceAbove, {0, 4.9f, 0}, false},
           {"only below, below", noDistanceBelow, {0, 4.9f, 0}, true},
           {"only below, at the height", noDistanceBelow, {0, 5, 0}, false},
           {"neither height test", noDistanceNeither, {0, 5, 0}, false},
           {"outside the ball, inside the box", outsideBox, {40, 5, 0}, true},
           {"inside the ball and the box", outsideBox, {20, 5, 0}, false},
           {"outside the ball and the box", outsideBox, {70, 5, 0}, false},
           {"outside the ball, no box", outsideBall, {1000, 5, 0}, true},
       }) {
    // The case is taken by value because the elements of an initializer list are const, and the
    // centre can only be filled in on a copy.
    c.volume.trans = centre;
    EXPECT_EQ(c.volume.IsValid(c.point), c.inside) << c.what;
  }
  zvNPCTerritoryDetection nowhere;
  EXPECT_FALSE(nowhere.IsValid(kZero)) << "a volume without its centre holds nothing";
}

TEST_F(NPCTerritories, GangsFollowTheQuantityButTheLawAndTheCoffeeNeverGrow) {
  struct Case {
    int quantity;
    bool capAtGreat;
    int casual, casualRoaming, police, coffee;
  };
  // Up to 50 the size goes with quantity / 50, so 30 makes 20 into 12. Above that it climbs from 1
  // to 4 times: 75 gives 2.5 times, or 50. A quantity of 5 leaves the sizes alone. Fractions such
  // as 2.5 and 3.6 end up as 3 and 4. With `capAtGreat`, 100 gives the same sizes as 50.
  for (const Case& c : {Case{5, false, 20, 5, 6, 1}, Case{25, false, 10, 3, 3, 1}, Case{30, false, 12, 3, 4, 1},
                        Case{50, false, 20, 5, 6, 1}, Case{75, false, 50, 13, 6, 1}, Case{100, false, 80, 20, 6, 1},
                        Case{100, true, 20, 5, 6, 1}}) {
    // The launch reads the setting, so it has to be in place first.
    SetQuantity(c.quantity);
    const auto territory = Territory(c.capAtGreat ? R"(, "capAtGreat": true)" : "");
    territory->LaunchTerritory();
    const auto& gangs = territory->distribution;
    EXPECT_EQ(gangs[0].frogCount, c.casual) << c.quantity;
    EXPECT_EQ(gangs[0].freeRoaming, c.casualRoaming) << c.quantity;
    EXPECT_EQ(gangs[1].frogCount, c.police) << c.quantity;
    EXPECT_EQ(gangs[2].frogCount, c.coffee) << "a gang of one never changes, at " << c.quantity;
    EXPECT_TRUE(zvNPCLightManager::HasInstance()) << "even a launch that makes nobody sets the manager up";
  }
  SetQuantity(25);
  // Scaling overwrites the counts in `distribution` instead of working from a stored original: 20
  // becomes 10, then 5.
  const auto twice = Territory();
  twice->LaunchTerritory();
  twice->LaunchTerritory();
  EXPECT_EQ(twice->distribution[0].frogCount, 5) << "a second launch scales again";
  SetQuantity(100);
  const auto unscaled = Territory(R"(, "allowNPCQuantityScaling": false)");
  unscaled->LaunchTerritory();
  EXPECT_EQ(unscaled->distribution[0].frogCount, 20);
}

TEST_F(NPCTerritories, ASpotFromAnEmptyListIsNoneAndMadeUpSpotsLieInTheSquare) {
  // A territory that asks for waypoints does not fall back on made-up spots when it has none, so
  // callers must expect an empty result here.
  const auto walking = Territory(R"(, "territoryHasWayPoints": true)");
  EXPECT_FALSE(walking->GetRandomTarget()) << "waypoints asked for, none inside";
  EXPECT_FALSE(walking->GetRandomStandingPosition()) << "no zones";
  const auto roaming = Spawn(R"({"name": "roaming", "position": [100, 0, 50],
      "components": {"zvNPCTerritory": {"territoryName": "roaming", "startAutomatically": false, "spawnRadius": 4}}})")
                           ->Get<zvNPCTerritory>();
  // With a `spawnRadius` of 4 the spots lie at x 96 to 104 and z 46 to 54. The radius is half the
  // side of a square, so a spot near a corner may be more than 4 m from the centre. Twenty draws
  // make a spot outside it likely to show.
  for (int i = 0; i < 20; ++i) {
    const auto spot = roaming->GetRandomTarget();
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->Name(), "randommarker");
    EXPECT_EQ(spot->Parent(), roaming->Owner());
    EXPECT_LE(std::abs(spot->Position().x - 100), 4.0f);
    EXPECT_LE(std::abs(spot->Position().z - 50), 4.0f);
  }
  EXPECT_EQ(roaming->randomMarkers.Count(), 20) << "every call makes a new spot";
  const auto manager = zvNPCLightManager::GetInstance();
  EXPECT_EQ(manager->GetRandomTargetPosition(), manager->Owner()) << "no shared waypoints: its own place";
  EXPECT_TRUE(manager->GetActiveFrogsInTerritory("nowhere").IsEmpty());
}

TEST_F(NPCTerritories, TheManagerSharesTheWaypointsInsideEachTerritoryOnce) {
  // "near" lies only in the western ball, "both" is 60 from the western centre and 40 from the
  // eastern one, and "far" is in neither.
  Spawn(R"({"name": "walk", "children": [
      {"name": "near", "position": [5, 0, 0], "components": {"WaypointNode": {}}},
      {"name": "far", "position": [500, 0, 0], "components": {"WaypointNode": {}}},
      {"name": "both", "position": [60, 0, 0], "components": {"WaypointNode": {}}}]})");
  const auto west = Spawn(R"({"name": "west", "components": {"zvNPCTerritory": {"territoryName": "west",
      "startAutomatically": false, "detection": [{"radius": 100, "trans": "."}]}}})")
                        ->Get<zvNPCTerritory>();
  const auto east = Spawn(R"({"name": "east", "position": [100, 0, 0], "components": {"zvNPCTerritory": {
      "territoryName": "east", "startAutomatically": false, "detection": [{"radius": 50, "trans": "."}]}}})")
                        ->Get<zvNPCTerritory>();
  // The first request for the manager does the registration, so it comes after the nodes and both
  // territories have been spawned.
  const auto manager = zvNPCLightManager::GetInstance();
  EXPECT_EQ(manager->wayPoints.Count(), 3);
  EXPECT_EQ(west->tWayPoints.Count(), 2);
  EXPECT_EQ(east->tWayPoints.Count(), 1);
  zvNPCLightManager::GetInstance();
  EXPECT_EQ(west->tWayPoints.Count(), 2) << "registration runs once";
  // "both" is exactly 60 from the origin, so it decides the edge: it is left out, and only "near"
  // at 5 remains.
  const List<Vec3> near = manager->GetLimitedWayPoints(kZero, 60);
  EXPECT_EQ(near, (List<Vec3>{{5, 0, 0}})) << "strictly closer than the radius";
}

TEST_F(NPCTerritories, AnNPCLeavesItsTerritoryHoweverItsObjectGoes) {
  const auto territory = Territory();
  const auto made = [&] {
    const auto npc =
        Spawn(R"({"name": "npc", "components": {"zvNPCLightController": {}}})")->Get<zvNPCLightController>();
    // The territory has to be set before `BeginNPC`, which enters the NPC in both the full and the
    // active list.
    npc->territory = territory;
    npc->BeginNPC(false);
    return npc;
  };
  const auto byItself = made();
  const auto byOthers = made();
  ASSERT_EQ(territory->npcs.Count(), 2);
  ASSERT_EQ(territory->activeNPCS.Count(), 2);
  // One NPC goes by its own method, the other has its object destroyed from outside. Both ways
  // must clear both lists, and the frame lets the destruction take effect.
  byItself->DestroyNPC();
  Destroy(byOthers->Owner());
  RunFrames(1);
  EXPECT_TRUE(territory->npcs.IsEmpty()) << "a destroyed NPC is no longer counted, so it can be replaced";
  EXPECT_TRUE(territory->activeNPCS.IsEmpty());
}

TEST_F(NPCTerritories, AHatForAllWaitsForThoseLyingDownUntilItIsTakenOffAll) {
  const auto territory = Territory();
  const auto npc = Spawn(R"({"name": "npc", "components": {"zvNPCLightController": {}}})")->Get<zvNPCLightController>();
  npc->territory = territory;
  npc->BeginNPC(false);
  // The ragdoll flag stands in for lying down: the hat is then queued by name and not put on.
  npc->isRagdoll = true;
  territory->AddEggHats();
  EXPECT_EQ(npc->queuedAccessory, "egghat") << "put on when it stands up";
  territory->RemoveEggHats();
  EXPECT_EQ(npc->queuedAccessory, "") << "the hunt over, it stands up without one";
  // With a different hat queued, removing the egg hats must compare names and not just empty the
  // queue.
  territory->AddSharkHat();
  territory->RemoveEggHats();
  EXPECT_EQ(npc->queuedAccessory, "deadlytsharkhat") << "only the hat taken off is forgotten";
}

TEST_F(NPCTerritories, AStandingSpotIsDrawnFromItsZonesOwnChance) {
  const auto zone = Spawn(R"({"name": "zone", "components": {"zvNPCZone": {}}, "children": [
      {"name": "a", "components": {"zvNPCMarker": {}}}, {"name": "b", "components": {"zvNPCMarker": {}}}]})")
                        ->Get<zvNPCZone>();
  // The first value after seeding with 7 is noted and the seed is set again. If the zone drew from
  // the shared sequence, its five picks would use up values and the next one would no longer
  // match.
  SeedRandom(7);
  const float next = RandomValue();
  SeedRandom(7);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(zone->GetRandomMarkerTransform());
  EXPECT_EQ(RandomValue(), next) << "the shared chance, which the rest of the town draws from, is left as it was";
}

}  // namespace
}  // namespace game
