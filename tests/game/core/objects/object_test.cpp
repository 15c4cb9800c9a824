/*
 * Checks how world objects are registered, found, counted, processed, levelled by distance and
 * destroyed. Objects enter the manager's groups when they are added; the manager then works
 * through them a limited number per frame once loading is over, which is why several tests finish
 * loading first. Distance from the camera picks a level, and level actions such as the water one
 * switch components.
 */
#include "game/core/objects/lod_water.h"
#include "game/core/objects/object_component.h"
#include "game/core/objects/object_lod.h"
#include "game/core/objects/object_manager.h"
#include "game/environment/water/floating_hull.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using enum zvObjectType;

// Counts how often it is processed, which makes the manager's scheduling visible.
class CheckCounter : public zvObjectComponent {
  ZV_TYPE(CheckCounter, zvObjectComponent);

 public:
  int checks = 0;
  void ProcessComponent() override { ++checks; }
};
ZV_DESCRIBE(CheckCounter, "") {}

using WorldObjects = WorldObjectTest;

TEST_F(WorldObjects, AreFoundFromFifteenLevelsBelowButNotSixteen) {
  const auto obj = AddObject();
  Ref<SceneObject> part = obj->Owner();
  // Fifteen links lie between the last part and the object, which is as far as the climb goes. The
  // extra child adds a sixteenth and finds nothing.
  for (int level = 0; level < 15; ++level) part = SceneObject::Create("part", part);
  EXPECT_EQ(zvObject::ScanUpwardForzvObject(part), obj);
  EXPECT_FALSE(zvObject::ScanUpwardForzvObject(SceneObject::Create("too deep", part)));
}

TEST_F(WorldObjects, AreGroupedByWholeTypeAndByFlagUntilTheyGoEitherWay) {
  const auto raft = AddObject(Body | Floating);
  const auto rock = AddObject(Body);
  EXPECT_EQ(zvObjectManager::GetObjectById(2), rock);
  // The single flag Body matches both objects, while the combination Body and Floating matches the
  // raft alone.
  EXPECT_EQ(zvObjectManager::GetObjectsByType(Body).Count(), 2);
  EXPECT_EQ(zvObjectManager::GetObjectsByType(Floating).Count(), 1);
  EXPECT_EQ(zvObjectManager::GetObjectsByType(Body | Floating).Count(), 1);

  // One leaves through its own Destroy and the other because its scene object is destroyed. Both
  // ways have to clear each group and id, or later lookups would return dead objects.
  raft->Destroy();
  Destroy(rock->Owner());
  RunFrames(1);
  for (const auto type : {Body, Floating, Body | Floating})
    EXPECT_TRUE(zvObjectManager::GetObjectsByType(type).IsEmpty());
  EXPECT_FALSE(zvObjectManager::ObjectExists(1));
  EXPECT_FALSE(zvObjectManager::ObjectExists(2));
  EXPECT_TRUE(zvObjectManager::GetObjectsInRange(kZero, 1).IsEmpty());
}

TEST_F(WorldObjects, AreCountedWhenTheyComeAndGoButNotWhenCulled) {
  const auto first = AddObject();
  const auto second = AddObject();
  // A reference, so each check below reads the current count.
  const int& count = zvObjectManager::Instance()->objectCount;
  EXPECT_EQ(count, 2);
  zvObjectManager::CullObject(first);
  EXPECT_EQ(count, 2);
  AddObject();
  // The count is taken anew when an object comes or goes, and then leaves out the culled ones.
  // Culling and unculling alone do not touch it, so it stays at 2 after the uncull although three
  // objects are live; the removal then recounts 3 - 1 = 2.
  EXPECT_EQ(count, 2);  // the two not culled
  zvObjectManager::UnCullObject(first);
  EXPECT_EQ(count, 2);
  zvObjectManager::UnRegisterObject(second);
  EXPECT_EQ(count, 2);
}

TEST_F(WorldObjects, InRangeLeavesOutTheEdgeAndTheHidden) {
  // Lies at exactly the range asked for, which is already outside: the comparison is strict.
  AddObject(Body, {5, 0, 0});
  const auto near = AddObject(Body, {3, 0, 0});
  near->Hide();
  EXPECT_TRUE(zvObjectManager::GetObjectsInRange(kZero, 5).IsEmpty());
  near->UnHide();
  const auto found = zvObjectManager::GetObjectsInRange(kZero, 5);
  ASSERT_EQ(found.Count(), 1);
  EXPECT_EQ(found[0].id, near->id);
  EXPECT_FLOAT_EQ(found[0].distance, 3);
}

TEST_F(WorldObjects, ThirtyAreCheckedEachFrameInTurnButNoneWhileLoading) {
  AddCamera();
  List<Ref<CheckCounter>> counters;
  for (int index = 0; index < 31; ++index) {
    counters.Add(Spawn(R"({"components": {"zvObject": {}}})")->Add<CheckCounter>());
  }
  // One second is still within loading, so nothing may be checked yet. RunUntil then stops on the
  // first frame that checks anything.
  RunSeconds(1);
  EXPECT_EQ(counters[0]->checks, 0);
  ASSERT_TRUE(RunUntil([&] { return counters[0]->checks > 0; }));
  EXPECT_EQ(counters[29]->checks, 1);
  EXPECT_EQ(counters[30]->checks, 0);
  // The first frame covers 0 to 29. The next goes on with 30 and wraps round to 0 to 28, so 29 is
  // the one left out this time.
  RunFrames(1);
  EXPECT_EQ(counters[28]->checks, 2);
  EXPECT_EQ(counters[29]->checks, 1);
  EXPECT_EQ(counters[30]->checks, 1);
}

TEST_F(WorldObjects, VanishAtOnceAndAreDestroyedOneAFrameAfterTwoSeconds) {
  FinishLoading();
  const auto first = AddObject();
  const auto second = AddObject();
  first->Destroy();
  // The repeated call must not queue the object twice, since a second entry could use up the turn
  // of the next object.
  first->Destroy();
  second->Destroy();
  EXPECT_FALSE(first->Owner()->IsActive());
  RunSeconds(1.9);
  ASSERT_TRUE(first);
  ASSERT_TRUE(RunUntil([&] { return !first; }, 0.3));
  EXPECT_TRUE(second);
  RunFrames(1);
  EXPECT_FALSE(second);
}

TEST_F(WorldObjects, DefaultLevelsAreHalfOpenAndTellOfEachChangeOnce) {
  AddCamera()->SetPosition({0, 300, 0});
  FinishLoading();
  const auto lod = AddObject()->LOD();
  std::string told;
  lod->OnCull.Add([&] { told += "cull "; });
  lod->OnUnCull.Add([&] { told += "uncull "; });
  lod->OnUpdateLODStatus.Add([&] { told += fmt::format("{} ", lod->currentLODLevel); });
  // The method takes squared distances. Below 125 the level is 0, from 125 it is 1, and from 250
  // the object is culled, so 124.9 and 300 report nothing new. Coming back to 249 unculls first
  // and then reports level 1 again.
  for (const float distance : {0.0f, 124.9f, 125.0f, 250.0f, 300.0f, 249.0f})
    lod->UpdateLODLevelSqrt(distance * distance);
  EXPECT_EQ(told, "0 1 cull uncull 1 ");

  lod->ProcessLOD(kZero);
  EXPECT_EQ(lod->currentLODLevel, 0);
}

TEST_F(WorldObjects, ASelfGoverningComponentRunsUntilItIsDisabled) {
  const auto counter = SceneObject::Create("spark")->Add<CheckCounter>();
  counter->SelfGovern();
  // The second call must not check again at once: a single check is expected after both.
  counter->SelfGovern();
  EXPECT_EQ(counter->checks, 1);
  RunSeconds(0.5);
  EXPECT_GT(counter->checks, 10);
  counter->SetEnabled(false);
  RunSeconds(0.1);
  EXPECT_TRUE(counter->taskComplete);
}

TEST_F(WorldObjects, ABoatGetsCheaperWaterPhysicsWithDistanceAndFullOnesBack) {
  const auto camera = AddCamera();
  AddWater();
  FinishLoading();
  // A hull with no draft lifts nothing, so that the full physics leave the weightless boat where it is.
  const auto boat = Spawn(R"({"position": [0, -1, 0], "components": {
      "RigidBody": {"useGravity": false}, "BoxCollider": {}, "zvObject": {"objectType": ["Floating"]},
      "zvFloatingBody": {}, "zvSimpleWaterPhysics": {}, "FloatingHull": {"draft": 0},
      "zvObjectLOD": {"cullDistance": 100, "levels": [
        {"maxPercentage": 20}, {"minPercentage": 20, "maxPercentage": 50}, {"minPercentage": 50}]},
      "zvLODWater": {"actions": [{"level": 0, "state": "FULL_WATER_PHYSICS"},
        {"level": 1, "state": "SIMPLE_WATER_PHYSICS"}, {"level": 2, "state": "KINEMATIC_WATER_PHYSICS"}]}}})");
  const struct {
    float distance;
    bool hullEnabled;
    bool kinematic;
    float height;
  } cases[] = {
      {5, true, false, -1}, {30, false, false, 0}, {70, false, true, 0}, {200, false, true, -1}, {5, true, false, -1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.distance);
    camera->SetPosition({each.distance, 0, 0});
    // Gives the level time to follow the camera before the boat is put back under water, so that
    // the height measured comes from the new physics alone.
    RunFrames(3);
    boat->SetPosition({0, -1, 0});
    RunSeconds(1.5);
    EXPECT_EQ(boat->Get<FloatingHull>()->IsEnabled(), each.hullEnabled);
    EXPECT_EQ(boat->Get<RigidBody>()->IsKinematic(), each.kinematic);
    EXPECT_NEAR(boat->Position().y, each.height, 0.02f);
  }
}

}  // namespace
}  // namespace game
