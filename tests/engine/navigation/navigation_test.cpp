/*
 * Walks agents and sends path searches over one small built world, and compares the ways they take
 * with lengths and clearances worked out from its geometry. Navigation answers at once for the
 * mesh, NavigationAgent follows a way frame by frame, and PathSeeker asks for one and gets it on a
 * later frame. Most tests share the Walking scene, and the helper Walk turns a whole journey into
 * one number, the closest approach to a landmark. A last fixture starts with no mesh at all, to
 * show that a search waits for one.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/path_seeker.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A field 80 m across with a house in the middle, a platform to the north that only a link leads to, and a round
/// hill to the south west whose top only is gentle enough to walk on.
class Walking : public EngineTest {
 protected:
  Walking() {
    // The ground's top is at height 0 and the platform's at 2. The house reaches 5 m from the
    // middle on each side and is turned by 10 degrees. The road covers x 19 to 31 and z -3 to 3.
    // The hill is a sphere of radius 10 centred 6 below the ground, so its top is at 4.
    Spawn(R"({"components": {"NavigationSurface": {}}, "children": [
      {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [80, 1, 80]}}},
      {"position": [0, 2.9, 0], "rotation": [0, 10, 0], "components": {"BoxCollider": {"size": [10, 6, 10]}}},
      {"position": [0, 1, 30], "components": {"BoxCollider": {"size": [8, 2, 8]}}},
      {"position": [0, 0, 25], "components": {"NavigationLink": {"end": "./top"}},
       "children": [{"name": "top", "position": [0, 2, 2]}]},
      {"position": [25, 0, 0], "components": {"NavigationArea": {"area": "Road", "size": [12, 2, 6]}}},
      {"position": [-25, 1, 0], "components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {"size": 2}}},
      {"position": [-28, -6, -30], "components": {"SphereCollider": {"radius": 10}}}]})");
    RunFrames(1);
  }

  Ref<NavigationAgent> AgentAt(const Vec3& position) {
    const auto agent = SceneObject::Create("walker")->Add<NavigationAgent>();
    agent->Owner()->SetPosition(position);
    return agent;
  }

  /// Walks until it is there, and answers how close it came to `landmark`.
  float Walk(const Ref<NavigationAgent>& agent, const Vec3& goal, const Vec3& landmark = kZero) {
    // Nothing is nearer than infinity, so the first sample replaces it. The default landmark is
    // the middle of the house, which makes the answer the clearance kept from it.
    float closest = kInfinity;
    EXPECT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(RunUntil(
        [&] {
          // The condition is evaluated as the walk goes on, so it doubles as the place to sample
          // the distance.
          closest = std::min(closest, Distance(agent->Owner()->Position(), landmark));
          return agent->RemainingDistance() == 0;
        },
        30));
    return closest;
  }
};

TEST_F(Walking, SamplingFindsGroundButNotTheInsideOfAHouse) {
  Navigation& navigation = Navigation::Get();
  // The box at this spot has a RigidBody, so the ground beneath it stays walkable and is found 3 m
  // below the point asked for.
  EXPECT_LT(Distance(navigation.NearestPoint({-25, 3, 0}, 5).value(), Vec3(-25, 0, 0)), 0.2) << "bodies are no scenery";
  EXPECT_FALSE(navigation.NearestPoint({20, 20, 20}, 10));
  // The walls are 5 m away, so a search of 3 m ends inside the house and finds nothing.
  EXPECT_FALSE(navigation.NearestPoint(kZero, 3));
  EXPECT_FALSE(AgentAt({100, 0, 0})->IsOnMesh());
}

TEST_F(Walking, AWayGoesRoundTheHouseByItsCornersAndNoneLeavesTheMesh) {
  Navigation& navigation = Navigation::Get();
  const std::vector<Vec3> way = navigation.FindWay({0, 0, -15}, {0, 0, 15}, 2);
  ASSERT_GE(way.size(), 3u) << "straight through the house otherwise";
  EXPECT_LT(Distance(way.front(), Vec3(0, 0, -15)), 0.2);
  EXPECT_LT(Distance(way.back(), Vec3(0, 0, 15)), 0.2);
  float length = 0;
  for (size_t corner = 1; corner < way.size(); ++corner) {
    length += Distance(way[corner - 1], way[corner]);
    // No leg crosses the house, which stands 5 m about the middle.
    const Vec3 middle = (way[corner - 1] + way[corner]) / 2.0f;
    // A straight leg through the house would have its middle at the origin and give 0 here.
    EXPECT_GT(std::max(std::abs(middle.x), std::abs(middle.z)), 5) << corner;
  }
  // Straight ahead would be 30 m; bending round the corners adds about 3.
  EXPECT_NEAR(length, 33, 2);

  EXPECT_TRUE(navigation.FindWay({100, 0, 0}, {0, 0, 15}, 2).empty());
  EXPECT_TRUE(navigation.FindWay({0, 0, -15}, {20, 20, 20}, 2).empty());
  // The platform is reached only over its link; the walk ends there, or at the foot of its link, never off the mesh.
  const std::vector<Vec3> up = navigation.FindWay({0, 0, -15}, {0, 2, 30}, 2);
  ASSERT_FALSE(up.empty());
  EXPECT_GT(up.back().z, 24);
}

TEST_F(Walking, AnAgentGoesRoundTheHouseAndArrivesExactly) {
  const auto agent = AgentAt({0, 0, -15});
  ASSERT_TRUE(agent->SetDestination({0, 0, 15}));
  EXPECT_NEAR(agent->RemainingDistance(), 33, 2);

  agent->SetStopped(true);
  RunSeconds(1);
  // A stopped agent keeps its destination but does not move towards it.
  EXPECT_NEAR(agent->Owner()->Position().z, -15, 0.01);
  agent->SetStopped(false);
  EXPECT_GT(Walk(agent, {0, 0, 15}), 5.2);
  EXPECT_LT(Distance(agent->Owner()->Position(), Vec3(0, 0, 15)), 0.2);

  // From here the way left does not drop to 0, which Walk waits for, so the test runs a fixed time
  // instead. The agent halts just inside 3 m, hence 2.9 give or take 0.1.
  agent->stoppingDistance = 3;
  agent->SetDestination({20, 0, 15});
  RunSeconds(10);
  EXPECT_NEAR(agent->RemainingDistance(), 2.9, 0.1);
  EXPECT_LT(Angle(agent->Owner()->Forward(), kRight), 10);
}

TEST_F(Walking, OnARoundHillTheWayLeftIsMeasuredOverTheGroundAndTheGoalIsReached) {
  // The mesh's coarse polygons lie well below the top of the hill; the way left is not the climb down to them and
  // back up again.
  const auto agent = AgentAt({-28, 4, -30});
  ASSERT_TRUE(agent->IsOnMesh());
  ASSERT_TRUE(agent->SetDestination({-28, 3.2f, -26}));
  // The goal is 4 m along from the top, and at that offset the sphere's surface is at about 3.2.
  // The arc between them is 4.1 m long, within the tolerance.
  EXPECT_NEAR(agent->RemainingDistance(), 4, 0.3);
  Walk(agent, {-28, 3.2f, -26});
  // Flattening the difference onto the ground plane leaves height out, so only the offset along
  // the ground counts.
  EXPECT_LT(Length(ProjectOnPlane(agent->Owner()->Position() - Vec3(-28, 0, -26), kUp)), 0.3) << "on its goal";
}

TEST_F(Walking, ACostlyAreaIsAvoidedUntilItsCostDrops) {
  const auto agent = AgentAt({25, 0, -10});
  // The road reaches 6 m to either side of its middle, so a way round its end stays more than 5 m
  // from the landmark, while a straight one would pass over it.
  EXPECT_GT(Walk(agent, {25, 0, 10}, {25, 0, 0}), 5);
  Navigation::Get().SetAreaCost("Road", 1);
  EXPECT_LT(Walk(agent, {25, 0, -10}, {25, 0, 0}), 2);
}

TEST_F(Walking, CodeMayOverwriteTheVelocityEachFrameOrMoveTheObject) {
  const auto agent = AgentAt({-20, 0, -20});
  agent->SetDestination({20, 0, -20});
  RunFrames(1);
  for (int frame = 0; frame < 120; ++frame) {
    // The velocity is set again before each frame. At 1 m a second, 120 frames are two seconds and
    // carry the agent 2 m, from -20 to -18.
    agent->SetVelocity(Normalized(agent->DesiredVelocity()));
    RunFrames(1);
  }
  EXPECT_NEAR(agent->Owner()->Position().x, -18, 0.1);

  agent->Owner()->SetPosition({10, 0, -20});
  // No frame has run since the move, so the way left must be taken from the object's new place at
  // once: from 10 to 20.
  EXPECT_NEAR(agent->RemainingDistance(), 10, 0.2);
  ASSERT_TRUE(agent->Warp({0, 1, -30}));
  // Warping drops the destination as well, and the point asked for, 1 m up, is brought down to the
  // mesh.
  EXPECT_EQ(agent->RemainingDistance(), 0);
  EXPECT_LT(Distance(agent->Owner()->Position(), Vec3(0, 0, -30)), 0.2);

  agent->updatePosition = false;
  // With updatePosition off the agent's own position walks on while the object stays where it was,
  // so the two end 5 m apart.
  Walk(agent, {5, 0, -30});
  EXPECT_NEAR(agent->Position().x - agent->Owner()->Position().x, 5, 0.1);
}

TEST_F(Walking, ALinkIsGlidedOverOrCompletedAtOnce) {
  const auto agent = AgentAt({0, 0, 15});
  Walk(agent, {0, 2, 31});
  EXPECT_LT(Distance(agent->Owner()->Position(), Vec3(0, 2, 31)), 0.3);

  agent->SetDestination({0, 0, 15});
  ASSERT_TRUE(RunUntil([&] { return agent->IsOnLink(); }));
  agent->CompleteLink();
  // On the way down the link ends at its foot, z = 25; from there to the goal at 15 are the 10 m
  // expected next.
  EXPECT_LT(Distance(agent->Owner()->Position(), Vec3(0, 0, 25)), 0.5);
  EXPECT_NEAR(agent->RemainingDistance(), 10, 0.5);
}

TEST_F(Walking, AgentsPassAnObstacleAndAllArriveAtOneSpot) {
  const auto ball = Spawn(R"({"position": [0, 0, -30], "components": {"NavigationObstacle": {"radius": 1}}})");
  RunFrames(1);
  // The obstacle is moved after it has been in play for a frame, so the walker must steer by where
  // it is now.
  ball->SetPosition({0, 0, -20});
  EXPECT_GT(Walk(AgentAt({-10, 0, -20.1f}), {10, 0, -20}, ball->Position()), 1.2);

  List<Ref<NavigationAgent>> agents;
  for (int index = 0; index < 5; ++index) agents.Add(AgentAt({15 + 2 * index, 0, -30}))->SetDestination({10, 0, -20});
  RunSeconds(15);
  for (const auto& agent : agents) EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(Walking, AnObstacleThatGrowsOrShrinksInPlayIsPassedAtItsNewSize) {
  // A ball resting on the ground, its middle its radius up.
  const auto ball = Spawn(R"({"position": [0, 0.5, -20], "components": {"NavigationObstacle": {"radius": 0.5}}})");
  const auto obstacle = ball->Get<NavigationObstacle>();
  RunFrames(1);
  obstacle->radius = 3;
  ball->SetPosition({0, 3, -20});
  EXPECT_GT(Walk(AgentAt({-10, 0, -20.1f}), {10, 0, -20}, ball->Position()), 3.2f);
  obstacle->radius = 0.5f;
  ball->SetPosition({0, 0.5f, -20});
  EXPECT_LT(Walk(AgentAt({10, 0, -19.9f}), {-10, 0, -20}, ball->Position()), 2.0f) << "no wider than it now is";
  obstacle->SetEnabled(false);
  // The straight line passes 0.5 m beside the ball's middle, which is 0.5 m up: a distance of
  // 0.71, so under 0.8 means no detour.
  EXPECT_LT(Walk(AgentAt({-10, 0, -19.5f}), {10, 0, -19.5f}, ball->Position()), 0.8f) << "nor there at all once off";
}

float LengthOf(const List<Vec3>& path) {
  // Legs are counted from the second corner, so an empty path or a single point has length 0.
  float length = 0;
  for (int corner = 1; corner < path.Count(); ++corner) length += Distance(path[corner - 1], path[corner]);
  return length;
}

Ref<PathSeeker> Seeker() { return SceneObject::Create("seeker")->Add<PathSeeker>(); }

TEST_F(Walking, ASeekerIsAnsweredOnALaterFrameAndKeepsItsLastWayMeanwhile) {
  const auto seeker = Seeker();
  seeker->Seek({0, 0, -15}, {0, 0, 15});
  EXPECT_TRUE(seeker->IsSeeking());
  // Seek only files the request; no frame has run yet, so there is no answer to see.
  EXPECT_TRUE(seeker->path.IsEmpty());
  ASSERT_TRUE(RunUntil([&] { return !seeker->IsSeeking(); }, 1));
  ASSERT_GE(seeker->path.Count(), 3) << "round the house, by its corners";
  EXPECT_LT(Distance(seeker->path.First(), Vec3(0, 0, -15)), 0.2);
  EXPECT_LT(Distance(seeker->path.Last(), Vec3(0, 0, 15)), 0.2);
  EXPECT_NEAR(LengthOf(seeker->path), 33, 2);

  // A way that does not exist empties the path, but only once the answer comes.
  const int before = seeker->path.Count();
  seeker->Seek({0, 0, -15}, {20, 20, 20});
  EXPECT_EQ(seeker->path.Count(), before);
  ASSERT_TRUE(RunUntil([&] { return !seeker->IsSeeking(); }, 1));
  EXPECT_TRUE(seeker->path.IsEmpty());
}

TEST_F(Walking, ASeekersWayAvoidsACostlyAreaUntilItsCostDrops) {
  const auto seeker = Seeker();
  const auto seek = [&] {
    seeker->Seek({25, 0, -10}, {25, 0, 10});
    EXPECT_TRUE(RunUntil([&] { return !seeker->IsSeeking(); }, 1));
    return LengthOf(seeker->path);
  };
  // Straight across is 20 m. Round the end of the road it is about 24: two slanted legs of 9.2 and
  // 6 along its edge.
  EXPECT_GT(seek(), 21) << "round the road";
  Navigation::Get().SetAreaCost("Road", 1);
  EXPECT_NEAR(seek(), 20, 0.5);
}

TEST_F(Walking, AHundredSearchesAskedInOneFrameAreAllAnsweredWithinASecond) {
  Random chance(7);
  List<Ref<PathSeeker>> seekers;
  for (int index = 0; index < 100; ++index) {
    // These ranges keep to open ground south of the house and the road, so a way exists between
    // any two spots.
    const auto spot = [&] { return Vec3(chance.Range(0.0f, 35.0f), 0, chance.Range(-35.0f, -10.0f)); };
    seekers.Add(Seeker())->Seek(spot(), spot());
  }
  const auto allAnswered = [&] {
    // IndexWhere answers a negative index when nothing matches, here when no seeker is still
    // waiting.
    return seekers.IndexWhere([](const Ref<PathSeeker>& seeker) { return seeker->IsSeeking(); }) < 0;
  };
  EXPECT_TRUE(RunUntil(allAnswered, 1));
  for (const auto& seeker : seekers) EXPECT_FALSE(seeker->path.IsEmpty());
}

// Has no surface of its own, unlike Walking, so the test decides when there is a mesh.
class PathSeeking : public EngineTest {};

TEST_F(PathSeeking, SearchesAskedBeforeTheMeshIsBuiltWaitForIt) {
  const auto seeker = Seeker();
  seeker->Seek({0, 0, -5}, {0, 0, 5});
  RunFrames(10);
  // Without a mesh the search stays pending; it is not answered with an empty path.
  EXPECT_TRUE(seeker->IsSeeking());
  Spawn(R"({"components": {"NavigationSurface": {}}, "children": [
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}}]})");
  ASSERT_TRUE(RunUntil([&] { return !seeker->IsSeeking(); }, 1));
  EXPECT_NEAR(LengthOf(seeker->path), 10, 0.3);
}

}  // namespace
}  // namespace engine
