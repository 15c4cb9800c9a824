/*
 * Rides two of the town's lifts on foot and holds the height of their platforms against the clock.
 * One lift starts when it is stepped on and the other at a press of Collect, and both report
 * motion through doorMoving. The time is noted once a lift is moving, and the later checks count
 * from that moment, so their order and the time spent walking between them matter.
 */
#include "game/mechanics/doors/lifts.h"
#include "game/mechanics/doors/switch_kinds.h"
#include "play/yard_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

using LiftAndLadder = YardInTown;

TEST_F(LiftAndLadder, TheGoodsLiftBouncesUpTheDepotComesDownAndTakesARiderAgainOnlyWhenDown) {
  StartAt({-1.5f, 0.05f, 164}, 270);
  const auto lift = Nearest<zvLiftMechanic>({-4.6f, 0, 164});
  ASSERT_TRUE(lift && lift->platform);
  const auto platform = lift->platform;
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-4.6f, 0, 164}, [&] { return lift->doorMoving; }, 5))
      << "stepping on starts it";
  const float started = Clock::Now();
  // The frog rides the whole bounce on its feet: nothing throws it off, nor knocks it limp.
  std::string fell;
  // Waits for a moment counted from the lift's start, not for a length of time: At(3.7f) after
  // At(2) runs about 1.7 s more. While it waits it notes the first controller other than walking,
  // and later ones do not overwrite it.
  const auto At = [&](float seconds) {
    return RunUntil(
        [&] {
          if (fell.empty() && Controller() != "walking_controller")
            fell = fmt::format("{} at {:.2f} s", Controller(), Clock::Now() - started);
          return Clock::Now() - started >= seconds;
        },
        12);
  };
  ASSERT_TRUE(At(2));
  EXPECT_GT(platform->LocalPosition().y, 5) << "bouncing up";
  // Its last bounce at the top leaves it within 0.13 m of the roof's edge from 3.7 s on: off onto the depot's roof
  // then, and back on while it waits at the top, where a rider is not taken for a new one.
  ASSERT_TRUE(At(3.7f));
  EXPECT_GT(Where().y, 7.9f) << "with the frog on it";
  // Negative means not yet sampled. The 4.05 s mark falls while the frog is walking, so the walks'
  // own conditions call settled, which takes the height once at the first check past the mark.
  float atTheTop = -1;
  const auto settled = [&] {
    if (atTheTop < 0 && Clock::Now() - started >= 4.05f) atTheTop = platform->LocalPosition().y;
  };
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-7.5f, 8.2f, 164},
                                [&] {
                                  settled();
                                  // The targets lie beyond the thresholds, so a walk ends on
                                  // crossing its line. The two lines are a metre apart, which
                                  // keeps being off the platform distinct from being back on it.
                                  return Where().x < -6.2f;
                                },
                                2))
      << "onto the roof, the frog at " << fmt::format("{}", Where());
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-4.2f, 8.2f, 164},
                                [&] {
                                  settled();
                                  return Where().x > -5.2f;
                                },
                                2))
      << "and back on the platform";
  const float backOn = Clock::Now() - started;
  ASSERT_GT(backOn, 4.05f);
  ASSERT_LT(backOn, 5.7f) << "back on at about 5 s, long before it starts down";
  EXPECT_NEAR(atTheTop, 8.161f, 1e-3f) << "up 8.161 m in 4 s";
  Picture("lift_goods_top");
  // This moment and the next lie either side of the start down at 6.1 s: still at full height at
  // 6.05 s, below 8 m by 6.4 s.
  ASSERT_TRUE(At(6.05f));
  EXPECT_NEAR(platform->LocalPosition().y, 8.161f, 1e-3f) << "it waits";
  ASSERT_TRUE(At(6.4f));
  EXPECT_LT(platform->LocalPosition().y, 8) << "and starts down at 6.1 s";
  ASSERT_TRUE(At(9.2f));
  EXPECT_NEAR(platform->LocalPosition().y, 0, 1e-3f);
  EXPECT_FALSE(lift->doorMoving);
  EXPECT_EQ(fell, "") << "up and down on its feet";
  EXPECT_LT(Where().y, 1.5f) << "and down with it";
  // Off and on again, it takes the rider up once more.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-1.5f, 0, 164}, [&] { return Where().x > -2.5f; }, 4))
      << "the frog, " << Controller() << ", is at " << fmt::format("{}", Where());
  // The lift was seen at rest after the first ride, so doorMoving turning true here means a new
  // start.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-4.6f, 0, 164}, [&] { return lift->doorMoving; }, 4));
  // Past the 4 s climb but short of the descent at 6.1 s.
  RunSeconds(4.2);
  EXPECT_NEAR(platform->LocalPosition().y, 8.161f, 1e-3f);
}

TEST_F(LiftAndLadder, TheMastCageGoesTo33MetresAndBackFromItsButton) {
  StartAt({22, 0.05f, 188.5f}, 180);
  const auto cage = Nearest<zvLiftController>({22, 0, 185});
  ASSERT_TRUE(cage && cage->platform);
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {22.3f, 0, 185}, [&] { return Where().z < 185.4f; }, 5))
      << "into the cage from the north";
  RunSeconds(0.5);
  PressCollect();
  ASSERT_TRUE(cage->doorMoving) << "the button starts it";
  const float started = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - started >= 4.05f; }, 5));
  EXPECT_NEAR(cage->platform->LocalPosition().y, 33, 1e-3f);
  Picture("lift_mast_top");
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - started >= 9.2f; }, 6));
  // This platform rests at 0.05 m, not at 0 like the goods lift, and the 1 mm tolerance tells the
  // two apart.
  EXPECT_NEAR(cage->platform->LocalPosition().y, 0.05f, 1e-3f) << "and back down";
}

}  // namespace
}  // namespace game
