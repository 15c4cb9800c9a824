/*
 * Checks how positions map to named cells, how the body manager keeps bodies in those cells, and
 * how activators and world bodies work with it. The first test needs no scene and works on a range
 * and its plots alone; the others run on live objects. A plot's name links the parts: adding a
 * body returns it, the manager finds a zone by it, and an activator remembers the last one it
 * asked for.
 */
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/mechanics/physics/physics_body_manager.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class BodyZones : public WorldObjectTest {};

TEST(BodyRanges, CellsAreColumnsNamedByTheirIndices) {
  const zvBodyRange small("small", 100);
  // An index is the coordinate divided by the cell size, rounded down, plus 10000: 250 / 100 gives
  // 2 and so 10002, while -50 / 100 gives -1 and so 9999.
  const zvBodyPlot plot = small.MakePlotAtLocation({250, 3, -50});
  EXPECT_EQ(plot.name, "small_zone_10002_9999");
  EXPECT_EQ(plot.y, 10000);
  EXPECT_EQ(small.MakePlotAtLocation({250, 900, -50}).name, plot.name) << "height is no part of the name";
  const zvBodyPlot moved = small.UpdatePlotWithLocation(&plot, {-1, 0, 0});
  EXPECT_EQ(moved.name, "small_zone_9999_10000");
  EXPECT_EQ(moved.stem, "small");
}

TEST_F(BodyZones, TheManagerIsMadeOnceWithCellsByQualityAndCountsIdsFromZero) {
  const auto manager = zvPhysicsBodyManager::GetInstance();
  ASSERT_TRUE(manager);
  EXPECT_EQ(zvPhysicsBodyManager::GetInstance(), manager);
  EXPECT_EQ(manager->Owner()->Name(), "zvPhysicsBodyManager");
  EXPECT_FALSE(manager->allowClipping);
  EXPECT_FALSE(zvPhysicsBodyManager::UseClipping());
  const std::string_view quality = Quality::Current().name;
  // The cell sizes are compared only when the current quality is none of these five names; under a
  // listed one the test still covers the single instance and the ids.
  const bool listed = quality == "RaccoonCity" || quality == "LowFi" || quality == "Great" || quality == "Frogtastic" ||
                      quality == "Ultron";
  if (!listed) {
    EXPECT_EQ(manager->Range(zvPhysicsScale::SMALL).range, 30);
    EXPECT_EQ(manager->Range(zvPhysicsScale::MEDIUM).range, 50);
    EXPECT_EQ(manager->Range(zvPhysicsScale::LARGE).range, 80);
    EXPECT_EQ(manager->Range(zvPhysicsScale::BUILDING).range, 400);
  }
  EXPECT_EQ(manager->GetNextObjectId(), 0);
  EXPECT_EQ(manager->GetNextObjectId(), 1);
  EXPECT_EQ(manager->GetNextObjectId(), 2);
}

TEST_F(BodyZones, ABodyIsAddedOnceAndSwitchedOffInItsInactiveZone) {
  const auto manager = zvPhysicsBodyManager::GetInstance();
  const auto swing = Spawn(R"({"name": "swing", "position": [10, 0, 10], "components": {"zvInteractiveBody": {}}})");
  const auto body = swing->Get<zvInteractiveBody>();
  body->centerTransform = swing;
  body->objectId(7);
  const std::string zone = manager->AddToZone(body);
  manager->AddToZone(body);
  // The eight neighbours are the rest of a 3 x 3 block of cells. The same pointer is read again
  // after the removal, so a zone has to outlive its last body.
  const zvObjectZone* found = manager->FindZone(zone);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->objects.Count(), 1);
  EXPECT_EQ(found->GetNeighbours().Count(), 8);
  EXPECT_FALSE(swing->IsActiveSelf()) << "zones start inactive";
  manager->RemoveFromZone(body);
  EXPECT_TRUE(found->objects.IsEmpty());
}

TEST_F(BodyZones, ACameraActivatorRequestsItsZonesAndOneWithoutACameraDoesNothing) {
  const auto manager = zvPhysicsBodyManager::GetInstance();
  const auto eye = Spawn(R"({"position": [120, 0, 40], "components": {"Camera": {},
      "zvPhysicsZoneActivator": {"linkToCamera": true}}})");
  const auto blind =
      Spawn(R"({"position": [-500, 0, 0], "components": {"zvPhysicsZoneActivator": {"linkToCamera": true}}})");
  RunFrames(2);
  const auto activator = eye->Get<zvPhysicsZoneActivator>();
  EXPECT_TRUE(activator->activated);
  // With cells of 30 m this position falls in 10004, 10001, and with cells of 400 m in 10000,
  // 10000, so the index pair shows which scale was asked.
  const std::string expected = manager->Range(zvPhysicsScale::BUILDING).MakePlotAtLocation({120, 0, 40}).name;
  EXPECT_EQ(activator->currentZone, expected) << "the last range asked";
  EXPECT_TRUE(manager->FindZone(manager->Range(zvPhysicsScale::SMALL).MakePlotAtLocation({120, 0, 40}).name));
  EXPECT_FALSE(blind->Get<zvPhysicsZoneActivator>()->linkToCamera);
  EXPECT_FALSE(blind->Get<zvPhysicsZoneActivator>()->activated);
  // The answer is true once: asking uses it up.
  EXPECT_TRUE(activator->IsFirstTime());
  EXPECT_FALSE(activator->IsFirstTime());
}

TEST_F(BodyZones, AWorldBodyRegistersItsObjectWithALevelOfDetail) {
  const auto crate = Spawn(R"({"components": {"RigidBody": {}, "BoxCollider": {}, "zvPhysicsBody": {}}})");
  RunFrames(2);
  // The template lists no zvObject, so the one found here was added at run time.
  const auto obj = crate->Get<zvObject>();
  ASSERT_TRUE(obj);
  EXPECT_TRUE(obj->initialized);
  EXPECT_TRUE(obj->IsBody());
  EXPECT_TRUE(crate->Get<zvPhysicsBody>()->LODBody);
}

}  // namespace
}  // namespace game
