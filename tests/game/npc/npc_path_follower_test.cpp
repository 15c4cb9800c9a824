/*
 * Tests zvNPCLightPathfinder in two halves: how long it believes in a way it has asked for, and
 * how it walks along one it has. SetNewTarget starts the search and IsValid judges it, by time at
 * first and then by the result. GetNextPosition moves Index along Path as the NPC comes near each
 * point, and GetJourneyFactor depends on that Index. The stepping tests write Path themselves and
 * so need no navigation mesh.
 */
#include "engine/navigation/path_seeker.h"
#include "game/npc/town/npc_light_pathfinder.h"
#include "support/engine_test.h"

namespace game {
namespace {

class NPCPathFollower : public EngineTest {
 protected:
  Ref<zvNPCLightPathfinder> Follower(const Vec3& position = kZero) {
    const Ref<SceneObject> npc = Spawn(R"({"components": {"PathSeeker": {}, "zvNPCLightPathfinder": {}}})");
    npc->SetPosition(position);
    return npc->Get<zvNPCLightPathfinder>();
  }
};

TEST_F(NPCPathFollower, ARequestIsTakenOnTrustForASecondAndThenOnlyAWayThatCameCounts) {
  const auto follower = Follower();
  ASSERT_TRUE(follower->pathfinding) << "found on its object";
  follower->SetNewTarget({0, 0, 10});
  EXPECT_EQ(follower->GetTargetPosition(), Vec3(0, 0, 10));
  EXPECT_FALSE(follower->HasReachedDestination());
  RunSeconds(0.9);
  EXPECT_TRUE(follower->IsValid()) << "no mesh, so no answer yet";
  EXPECT_FALSE(follower->CheckValidPath());
  // This brings the wait to 1.1 s, past the second of trust, with no path to show for it.
  RunSeconds(0.2);
  EXPECT_FALSE(follower->IsValid());
  EXPECT_FALSE(follower->IsValid()) << "and it stays so";
}

TEST_F(NPCPathFollower, TheWayThatComesIsFollowedFromWhereTheNPCStands) {
  // The wall is 6 m wide and stands across the straight line to the target. A direct way would
  // have two points, so a way round it needs at least three.
  Spawn(R"({"components": {"NavigationSurface": {}}, "children": [
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [30, 1, 30]}}},
    {"position": [0, 1, 5], "components": {"BoxCollider": {"size": [6, 2, 1]}}}]})");
  const auto follower = Follower({0, 0, 0});
  RunFrames(1);
  follower->SetNewTarget({0, 0, 10});
  // Longer than the second of trust, so IsValid can only rest on a path that really came.
  RunSeconds(1.5);
  ASSERT_TRUE(follower->IsValid());
  ASSERT_GE(follower->Path.Count(), 3) << "round the wall";
  EXPECT_LT(Distance(follower->Path.First(), kZero), 0.2f);
  EXPECT_LT(Distance(follower->Path.Last(), Vec3(0, 0, 10)), 0.2f);
}

TEST_F(NPCPathFollower, PointsArePassedWithinTheReachAndTheLastIsKeptOnceReached) {
  const auto follower = Follower();
  follower->Path = {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}};
  EXPECT_EQ(follower->GetNextPosition({0, 0, -2}), Vec3(0, 0, 0)) << "too far to count";
  EXPECT_EQ(follower->Index, 0);
  // 1.4 m is within reach where 2 m was not, so the first point is passed. distanceToTarget keeps
  // the 1.4 m to the point just passed, and unitDist is the 4 m leg from there to the next.
  EXPECT_EQ(follower->GetNextPosition({0, 0, -1.4f}), Vec3(0, 0, 4));
  EXPECT_FLOAT_EQ(follower->distanceToTarget, 1.4f);
  EXPECT_FLOAT_EQ(follower->unitDist, 4);
  EXPECT_EQ(follower->GetNextPosition({1.6f, 0, 4}), Vec3(0, 0, 4));
  EXPECT_EQ(follower->GetNextPosition({1.4f, 0, 4}), Vec3(3, 0, 4));
  EXPECT_FLOAT_EQ(follower->unitDist, 3);
  EXPECT_FALSE(follower->HasReachedDestination());
  // Asked again at the end, it must stay on index 2 and not run past the last point.
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(follower->GetNextPosition({3, 0, 3}), Vec3(3, 0, 4));
    EXPECT_TRUE(follower->HasReachedDestination());
    EXPECT_EQ(follower->Index, 2);
  }
  follower->Path = {};
  EXPECT_EQ(follower->GetNextPosition({7, 0, 7}), Vec3(7, 0, 7)) << "no way: where it stands";
}

TEST_F(NPCPathFollower, TheJourneyFactorShrinksAlongTheWayToNothingAtItsEnd) {
  const auto follower = Follower();
  follower->Path = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
  // With four points the factor is 1 - index / 4, but the last point gives 0 where that formula
  // would give 0.25.
  const float factors[] = {1, 0.75f, 0.5f, 0};
  for (int index = 0; index < 4; ++index) {
    follower->Index = index;
    EXPECT_FLOAT_EQ(follower->GetJourneyFactor(), factors[index]) << index;
  }
  follower->Path = {{0, 0, 0}};
  follower->Index = 0;
  EXPECT_EQ(follower->GetJourneyFactor(), 0);
  follower->Path = {};
  // Cleared by hand, so that having arrived follows from the empty path and not from an earlier
  // journey.
  follower->destinationReached = false;
  EXPECT_EQ(follower->GetJourneyY({1, 2, 3}), 2);
  EXPECT_TRUE(follower->HasReachedDestination());
}

}  // namespace
}  // namespace game
