/*
 * Flies a small flock in a running engine and checks it from outside, by sampling positions after
 * each frame, and from inside, through a member type that logs the calls it gets. The log pairs
 * the clock with a letter for the call, so tests can ask both how long a member waited and what it
 * was told last. The flag `move` divides the birds throughout: set while they fly, cleared once
 * they sit on a perch.
 */
#include "engine/navigation/flock.h"

#include "support/engine_test.h"

namespace engine {

/// A member that writes down when it is called, and for what.
class CountingBird : public FlockMember {
  ZV_TYPE(CountingBird, FlockMember);

 public:
  std::vector<std::pair<float, char>> calls;
  int lookUps = 0;

  void LookUpComponents() override { ++lookUps; }
  void Stand() override { calls.emplace_back(Clock::Now(), 'S'); }
  void Flap() override {
    // The base leaves a bird that may not move as it is, so such a call is not logged either.
    if (move) calls.emplace_back(Clock::Now(), 'F');
    FlockMember::Flap();
  }
  void Soar() override {
    if (move) calls.emplace_back(Clock::Now(), 'G');
    FlockMember::Soar();
  }
  void Dive() override {
    calls.emplace_back(Clock::Now(), 'D');
    FlockMember::Dive();
  }
};

ZV_DESCRIBE(CountingBird, "") {}

namespace {

/// Six birds above a square, with two perches on a roof.
class Flocking : public EngineTest {
 protected:
  Flocking() {
    flock = Spawn(R"({"name": "flock", "position": [0, 20, 0], "components": {"Flock": {"roamingArea": [20, 4, 20]}},
        "children": [{"name": "perch 1", "position": [3, -5, 0]}, {"name": "perch 2", "position": [-3, -5, 0]}]})")
                ->Get<Flock>();
    // The perches hang 5 below the flock's own height of 20, so they are at 15 in the world.
    flock->perches = {flock->Owner()->Find("perch 1"), flock->Owner()->Find("perch 2")};
    for (int i = 0; i < 6; ++i) {
      const auto bird = SceneObject::Create(fmt::format("bird {}", i), flock->Owner())->Add<CountingBird>();
      bird->Owner()->SetLocalPosition({static_cast<float>(i) * 3 - 8, 0, 0});
      birds.push_back(bird);
    }
    // The birds have looked up their components and met their flock only once a frame has run.
    RunFrames(1);
  }

  Ref<Flock> flock;
  std::vector<Ref<CountingBird>> birds;
};

TEST_F(Flocking, MembersFlyAtTheirSpeedsAndAreCalledAgainWithinTwentySeconds) {
  for (const auto& bird : birds) {
    EXPECT_EQ(bird->lookUps, 1);
    EXPECT_EQ(bird->flock, flock);
    EXPECT_GE(bird->speed, 6);
    EXPECT_LE(bird->speed, 10);
  }
  std::vector<Vec3> last;
  for (const auto& bird : birds) last.push_back(bird->Owner()->Position());
  float slowest = kInfinity, fastest = 0, closest = kInfinity;
  // 3600 frames are one minute at 60 frames a second, time enough for several calls to each bird.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    RunFrames(1);
    for (size_t i = 0; i < birds.size(); ++i) {
      const auto& bird = birds[i];
      const Vec3 now = bird->Owner()->Position();
      // Flying only; a landing frame may snap the last bit.
      if (bird->move && !bird->landing && frame > 0) {
        const float speed = Distance(now, last[i]) / Clock::Delta();
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
      }
      last[i] = now;
      EXPECT_LT(std::abs(now.x), 35) << "it stays about the flock";
      EXPECT_LT(std::abs(now.z), 35);
      // Starting at i + 1 takes each pair once and keeps a bird from being measured against
      // itself.
      for (size_t j = i + 1; j < birds.size(); ++j)
        if (bird->move && birds[j]->move) closest = std::min(closest, Distance(now, birds[j]->Owner()->Position()));
    }
  }
  // Speeds are drawn from 6 to 10; the extra 0.05 on either side takes up rounding in the
  // positions.
  EXPECT_GE(slowest, 5.95f);
  EXPECT_LE(fastest, 10.05f);
  EXPECT_GT(closest, 0.3f) << "members keep apart";
  for (const auto& bird : birds) {
    ASSERT_FALSE(bird->calls.empty());
    // The clock stood here after the one frame of the constructor, so the wait for the first call
    // is measured too.
    float previous = 1.0f / 60;
    for (const auto& [at, call] : bird->calls) {
      EXPECT_LE(at - previous, 20.05f) << bird->Owner()->Name() << " at " << at;
      previous = at;
    }
  }
}

TEST_F(Flocking, MembersLandOnFreePerchesAndStandThere) {
  ASSERT_TRUE(RunUntil([&] { return std::ranges::count_if(birds, [](const auto& b) { return !b->move; }) == 2; }, 240));
  std::vector<Ref<SceneObject>> taken;
  for (const auto& bird : birds) {
    if (bird->move) continue;
    ASSERT_TRUE(bird->perch);
    EXPECT_LT(Distance(bird->Owner()->Position(), bird->perch->Position()), 0.01f);
    EXPECT_EQ(bird->calls.back().second, 'S') << "a landed member is told to stand";
    taken.push_back(bird->perch);
  }
  // The wait above ended with exactly two birds down and no frame has run since, so both entries
  // exist.
  EXPECT_NE(taken[0], taken[1]) << "one member to a perch";
  const auto sitter = *std::ranges::find_if(birds, [](const auto& b) { return !b->move; });
  const Vec3 seat = sitter->Owner()->Position();
  RunSeconds(5);
  // Within the five seconds the bird may have been sent off again, and then there is no seat to
  // compare.
  if (!sitter->move) {
    EXPECT_EQ(sitter->Owner()->Position(), seat) << "it sits still";
  }
}

TEST_F(Flocking, CallsSetTheFlagsAndWaypoints) {
  const auto bird = birds[0];
  bird->Dive();
  EXPECT_TRUE(bird->dived);
  // The flock is at height 20 and roams 4 up and down; a dive lowers that whole band by diveDepth.
  EXPECT_LE(bird->waypoint.y, 20 + 4 - flock->diveDepth + 0.001f);
  EXPECT_GE(bird->waypoint.y, 20 - 4 - flock->diveDepth - 0.001f);
  bird->Soar();
  EXPECT_TRUE(bird->soaring);
  EXPECT_TRUE(bird->dived) << "gliding keeps the dive";
  bird->Flap();
  EXPECT_FALSE(bird->soaring);
  EXPECT_FALSE(bird->dived);
  const Vec3 waypoint = bird->waypoint;
  bird->move = false;
  bird->Flap();
  bird->Soar();
  EXPECT_EQ(bird->waypoint, waypoint) << "one that may not move keeps its waypoint";
  EXPECT_FALSE(bird->soaring);
}

TEST_F(Flocking, MembersMayBeDestroyedInFlightOrOnAPerch) {
  Destroy(birds[0]->Owner());
  RunFrames(1);
  EXPECT_EQ(flock->Members().Count(), 5);
  // A reference to a destroyed bird is empty, so it is tested before `move` is read through it.
  ASSERT_TRUE(RunUntil([&] { return std::ranges::any_of(birds, [](const auto& b) { return b && !b->move; }); }, 240));
  const auto sitter = *std::ranges::find_if(birds, [](const auto& b) { return b && !b->move; });
  Destroy(sitter->Owner());
  // Each frame one more goes, mid-call or mid-flight, until none is left.
  for (const auto& bird : birds) {
    if (!bird) continue;
    Destroy(bird->Owner());
    RunFrames(1);
  }
  // This outlasts the twenty seconds within which a member is called again, so a call still
  // pending for a destroyed bird would come due here.
  RunSeconds(30);
  EXPECT_TRUE(flock->Members().IsEmpty());
}

}  // namespace
}  // namespace engine
