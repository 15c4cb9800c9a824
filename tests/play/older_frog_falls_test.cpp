#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/clock.h"
#include "engine/physics/joint.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "play/older_frog_on_its_feet.h"
#include "support/picture.h"

namespace game {
namespace {

TEST_F(OlderFrogFalls, JumpLaunchesItLimpTheStickDragsItAndStandGetsItUpAfterASecond) {
  ASSERT_TRUE(WalkThrough({kClear}));
  Picture("older_frog_standing");
  const float ground = Hips().y;
  Press(*pad, Control::Action1);
  EXPECT_TRUE(Limp()) << "a jump is a push on the ragdoll";
  float highest = ground;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    highest = std::max(highest, Hips().y);
  }
  EXPECT_GT(highest, ground + 0.4f) << "launched";
  Picture("older_frog_jumping");
  Press(*pad, Control::Action2);
  RunFrames(2);
  EXPECT_TRUE(Limp()) << "not within a second of the jump";
  RunSeconds(1.5);
  Picture("older_frog_limp");

  // The stick drags the limp frog the way it points, harder as the fall goes on.
  const Vec3 way = CameraForward();
  const Vec3 before = Hips();
  pad->PushLeftStick({0, 1});
  RunSeconds(0.6);
  const Vec3 middle = Hips();
  RunSeconds(0.6);
  pad->PushLeftStick({0, 0});
  const float early = Dot(middle - before, way);
  const float later = Dot(Hips() - middle, way);
  EXPECT_GT(early, 0.05f) << "dragged the way the stick points";
  EXPECT_GT(later, early) << "the pull grows";
  RunSeconds(1.5);

  Press(*pad, Control::Action2);
  RunFrames(2);
  EXPECT_FALSE(Limp()) << "Stand gets it up on flat ground";
  RunSeconds(0.4);
  Picture("older_frog_getting_up");
  RunSeconds(1);
  EXPECT_FALSE(Limp());
  EXPECT_LT(WorstTear(), 0.05f);
  Picture("older_frog_up_again");
}

TEST_F(OlderFrogFalls, ItToplesWalkingIntoTheWallHeadOn) {
  ASSERT_TRUE(WalkThrough({kClear, {9, 0, 20}}));
  EXPECT_TRUE(HeadFor({9, 0, 30}, 8)) << "knocked over by the wall";
  EXPECT_GT(Hips().z, 26) << "at the wall";
  Picture("older_frog_at_the_wall");
}

TEST_F(OlderFrogFalls, ItToplesOnTheSteepBankAndCannotStandThere) {
  ASSERT_TRUE(WalkThrough(Then(Then(ToTheWest(), UpTheLedge()), {{-55, 3.5f, -28.5f}})));
  EXPECT_TRUE(HeadFor({-55, 0, -18}, 10, 0.5f)) << "down onto the 45 degree bank, which topples it";
  const float onTheBank = Hips().y;
  EXPECT_GT(onTheBank, 0.3f) << "on the bank, above the floor";
  RunSeconds(1.2);
  Picture("older_frog_on_the_bank");
  if (Hips().y > 0.5f) {
    Press(*pad, Control::Action2);
    RunFrames(2);
    EXPECT_TRUE(Limp()) << "no standing on the 45 degree bank";
  }
}

TEST_F(OlderFrogFalls, InThePoolItFloatsCannotStandAndItsStrokesPulse) {
  // From the top of the steps out of the water, a jump and the stick take it in.
  ASSERT_TRUE(WalkThrough(Then(ToTheWest(), {{-25, 0, -15}, {-12, 0, -13}})));
  Face({-12, 0, 0});
  Press(*pad, Control::Action1);
  EXPECT_TRUE(HeadFor({-12, -2, 0}, 1)) << "a jump is a push on the ragdoll";
  (void)SteerWhile(
      {-12, -2, 0}, [&] { return !ragdoll->IsSubmerged() || Hips().z < -8; }, 5);
  pad->PushLeftStick({0, 0});
  EXPECT_TRUE(RunUntil([&] { return ragdoll->IsSubmerged(); }, 3)) << "afloat";
  RunSeconds(2);
  EXPECT_GT(Hips().y, kWaterLevel - 1) << "not on the bottom";
  Picture("older_frog_floats");
  Press(*pad, Control::Action2);
  RunFrames(2);
  EXPECT_TRUE(Limp()) << "no standing in the water";

  // Strokes out into the pool and back to the steps: the pull comes and goes.
  const Vec3 steps{-12, 0, -14};
  List<float> speeds;
  for (const Vec3& goal : {Vec3(-12, 0, 0), steps}) {
    const double until = Clock::Now() + 3;
    while (Clock::Now() < until && Hips().z > -9) {
      pad->PushLeftStick(StickFor(goal - Hips()));
      RunFrames(1);
      const Vec3 v = ragdoll->rootLimb->GetBody()->Velocity();
      speeds.Add(Length(Vec3(v.x, 0, v.z)));
    }
  }
  ASSERT_GT(speeds.Count(), 30) << "in the water for a while, at " << Hips().x << " " << Hips().y << " " << Hips().z;
  float fastest = 0;
  float slowest = kInfinity;
  for (int i = speeds.Count() / 3; i < speeds.Count(); ++i) {
    fastest = std::max(fastest, speeds[i]);
    slowest = std::min(slowest, speeds[i]);
  }
  EXPECT_GT(fastest, 2 * slowest + 0.05f) << "strokes pulse";
  Picture("older_frog_swims");

  // Dragged up the steps and out of the water, it stands.
  const double until = Clock::Now() + 12;
  while (Limp() && Clock::Now() < until) {
    for (int frame = 0; frame < 30; ++frame) {
      pad->PushLeftStick(StickFor(Vec3(-12, 0, -16) - Hips()));
      RunFrames(1);
    }
    pad->PushLeftStick({0, 0});
    if (!ragdoll->IsSubmerged()) Press(*pad, Control::Action2);
    RunFrames(2);
  }
  EXPECT_FALSE(Limp()) << "stands once out, at " << Hips().x << " " << Hips().y << " " << Hips().z;
  RunSeconds(1);
  Picture("older_frog_out_of_the_pool");
}

TEST_F(OlderFrogFalls, AHardLandingIsHeardAndMakesTheImpactEffect) {
  // Off the west side of the tower's first landing, 6 m down onto the floor.
  ASSERT_TRUE(WalkThrough(Then(Then(ToTheWest(), UpToTheSixMetreLanding()), {{-33, 6, 10}})));
  const Vec3 beyond{-45, 0, 10};
  bool heard = false;
  bool shown = false;
  for (int frame = 0; frame < 240 && !shown; ++frame) {
    pad->PushLeftStick(StickFor(beyond - Location(), Location().y > 5 ? 1.0f : 0.0f));
    RunFrames(1);
    heard |= ImpactHeard();
    shown |= ImpactShown();
  }
  pad->PushLeftStick({0, 0});
  EXPECT_TRUE(heard) << "above 5 m/s the landing is heard";
  EXPECT_TRUE(shown) << "above 8 m/s the impact effect";
  Picture("older_frog_hard_landing");
}

/// Off the end of the 6 m board over the pool: with the stick let go it drops at once, on its feet, and topples as it
/// lands in the water, too fast to land on its feet.
TEST_F(OlderFrogFalls, ItToplesLandingFromTheSixMetreBoardWithTheStickLetGo) {
  ASSERT_TRUE(WalkThrough(Then(Then(ToTheWest(), UpToTheSixMetreLanding()), {{-22.5f, 6, 9}})));
  ASSERT_TRUE(SteerWhile(
      {-10, 6, 9}, [&] { return Location().y > 5.9f && !Limp(); }, 10, 0.6f))
      << "off the end of the board";
  pad->PushLeftStick({0, 0});
  EXPECT_FALSE(Limp()) << "the board's end is no slope";
  const double stepped = Clock::Now();
  double belowTheBoard = kInfinity;
  float lowest = kInfinity;
  float falling = 0;
  while (!Limp() && Clock::Now() < stepped + 4) {
    lowest = Where().y;
    falling = -Body()->Velocity().y;
    if (lowest < 5 && belowTheBoard == kInfinity) {
      belowTheBoard = Clock::Now() - stepped;
      Picture("older_frog_off_the_six_metre_board_falling");
    }
    RunFrames(1);
  }
  ASSERT_TRUE(Limp()) << "toppled";
  EXPECT_LT(belowTheBoard, 0.6) << "it drops from the board's end at once, hanging on nothing";
  EXPECT_LT(lowest, kWaterLevel) << "on its feet all the way down to the water";
  EXPECT_GT(falling, 10) << "landing faster than 10 m/s, which topples it";
  Picture("older_frog_off_the_six_metre_board");
}

/// Off the ledge's north edge, 3.5 m down: with the stick let go as it steps off it lands on its feet; steered on
/// through the air it topples before it lands.
TEST_F(OlderFrogFalls, OffTheLedgeItLandsOnItsFeetUnlessTheStickSteersItInTheAir) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "stick held" : "stick let go");
    // The second time from the floor below the edge, where the first left it.
    ASSERT_TRUE(WalkThrough(Then(held ? UpTheLedge() : Then(ToTheWest(), UpTheLedge()), {{-49, 3.5f, -29}})));
    // A jump and Stand start it afresh: steering in the air adds up from one jump to the next.
    Press(*pad, Control::Action1);
    RunSeconds(1.5);
    ASSERT_TRUE(GetUp(4));
    RunSeconds(1);
    ASSERT_TRUE(WalkThrough({{-49, 3.5f, -28}}));
    const Vec3 below{-49, 0, -18};
    ASSERT_TRUE(SteerWhile(
        below, [&] { return Location().y > 3.4f && !Limp(); }, 10))
        << "off the edge";
    EXPECT_FALSE(Limp()) << "the ledge's edge is no slope";
    float limpAt = kInfinity;
    for (int frame = 0; frame < 150 && Location().y > 0.3f; ++frame) {
      pad->PushLeftStick(held ? StickFor(below - Location()) : Vec2(0, 0));
      RunFrames(1);
      if (Limp() && limpAt == kInfinity) limpAt = Hips().y;
    }
    pad->PushLeftStick({0, 0});
    if (held) {
      EXPECT_GT(limpAt, 1) << "toppled in the air";
      Picture("older_frog_off_the_ledge_steered");
    } else {
      RunSeconds(1.5);
      EXPECT_EQ(limpAt, kInfinity) << "on its feet through the fall";
      EXPECT_FALSE(Limp()) << "landed on its feet";
      EXPECT_LT(Location().y, 0.2f) << "on the floor below";
      Picture("older_frog_off_the_ledge");
    }
    if (Limp()) {
      ASSERT_TRUE(GetUp(6));
    }
  }
}

TEST_F(OlderFrogFalls, ItToplesASecondAndAHalfAfterSteppingOffTheTwentyMetreBoard) {
  ASSERT_TRUE(
      WalkThrough(Then(Then(ToTheWest(), UpToTheSixMetreLanding()),
                       {{-33.3f, 6, 9}, {-33.3f, 13, -13}, {-36.5f, 13, -13}, {-36.5f, 20, 5.5f}, {-23, 20, 5.5f}})));
  ASSERT_TRUE(SteerWhile(
      {-10, 20, 5.5f}, [&] { return Location().y > 19.9f && !Limp(); }, 10))
      << "off the end of the board";
  const float stepped = Clock::Now();
  pad->PushLeftStick({0, 0});
  ASSERT_TRUE(UntilLimp(3));
  EXPECT_NEAR(Clock::Now() - stepped, 1.5f, 0.25f) << "toppled in the air";
  Picture("older_frog_off_the_twenty_metre_board");
}

TEST_F(OlderFrogFalls, TwoHundredJumpsAndRecoveriesNeverLeaveItStuckUnderTheFloorOrTorn) {
  ASSERT_TRUE(WalkThrough({kClear}));
  float worstTear = 0;
  float lowest = kInfinity;
  for (int jump = 0; jump < 200; ++jump) {
    SCOPED_TRACE(jump);
    Press(*pad, Control::Action1);
    for (int frame = 0; frame < 40; ++frame) {
      RunFrames(1);
      worstTear = std::max(worstTear, WorstTear());
      lowest = std::min(lowest, Hips().y);
    }
    RunSeconds(0.5);
    ASSERT_TRUE(GetUp(6)) << "stuck limp at " << Location().x << " " << Location().y << " " << Location().z;
    RunSeconds(0.3);
    // Back to open floor now and then, for the jumps carry it along.
    if (jump % 20 == 19) {
      ASSERT_TRUE(WalkThrough({kClear}));
    }
  }
  EXPECT_LT(worstTear, 0.1f) << "torn";
  EXPECT_GT(lowest, 0) << "under the floor";
}

}  // namespace
}  // namespace game
