/*
 * Checks the hands of two clocks in the yard, one standing at noon and one that turns once its
 * lever is released.
 */
#include "game/mechanics/doors/clocks.h"
#include "game/mechanics/doors/switch_kinds.h"
#include "play/yard_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

using YardMachinesClocks = YardInTown;

TEST_F(YardMachinesClocks, TheTowerClockShowsNoonAndTheSunClocksReleasedHandTurnsHalfADegreeASecond) {
  StartAt({-12, 0.19f, -107.6f}, 0);
  const auto wall = Nearest<zvWallClock>({13, 15, 8.4f});
  ASSERT_TRUE(wall);
  // Above 0.999 means within about 2.6 degrees of upright.
  EXPECT_GT(Dot(wall->bigHand->Up(), kUp), 0.999f) << "both hands up at noon";
  EXPECT_GT(Dot(wall->littleHand->Up(), kUp), 0.999f);

  const auto sun = Nearest<zvSunClockSystem>({-12, 0, -104});
  ASSERT_TRUE(sun && sun->controllerSwitch);
  ASSERT_TRUE(sun->isLocked) << "held by its lever";
  const auto hand = sun->body->Owner();
  EXPECT_LT(Distance(hand->Position(), sun->Owner()->Position() + Vec3(0, 0.65f, 0)), 0.01f)
      << "the hand lies on its dial, at " << fmt::format("{}", hand->Position());
  PressCollect();
  ASSERT_FALSE(sun->isLocked) << "E at the lever lets it go";
  const float from = hand->LocalEuler().y;
  RunSeconds(10);
  // Adding 360 before the remainder keeps the turn right across the wrap: from 358 to 3 gives -355
  // + 360 = 5.
  EXPECT_NEAR(std::fmod(hand->LocalEuler().y - from + 360, 360.0f), 5, 0.3f) << "5 degrees in 10 s";
  Picture("yard_sun_clock");
}

}  // namespace
}  // namespace game
