/*
 * Checks the scalar, colour, curve and random helpers against results worked out by hand, and
 * samples those with no single right answer, such as noise and random draws. No fixture is shared,
 * but SeedRandom restarts the generator that NewGuid draws from, so the order of those calls
 * matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/math/math.h"

namespace engine {
namespace {

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Scalar, AnglesWrapTheShortWay) {
  EXPECT_EQ(Repeat(-30, 360), 330);
  EXPECT_EQ(PingPong(5, 3), 1);
  EXPECT_EQ(DeltaAngle(10, 350), -20);
  // The short way from 350 to 10 is 20 upwards; three quarters of it is 15, and the sum, 365, is
  // not wrapped back.
  EXPECT_EQ(LerpAngle(350, 10, 0.75f), 365);
  EXPECT_EQ(MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Scalar, SmoothDampArrivesWithinItsSpeedLimitAtAnyFrameRate) {
  for (const float deltaTime : {0.005f, 0.05f, 1.0f}) {
    float position = 0;
    float velocity = 0;
    for (float time = 0; time < 10; time += deltaTime) {
      const float next = SmoothDamp(position, 10, velocity, 0.3f, deltaTime, 5);
      ASSERT_LE(next, 10);
      ASSERT_LE(next - position, 5.01f * deltaTime);
      position = next;
    }
    EXPECT_NEAR(position, 10, 0.01);
  }
}

TEST(Scalar, NoiseVariesWithoutJumps) {
  std::set<float> values;
  for (float x = -20; x < 20; x += 0.01f) {
    ASSERT_NEAR(PerlinNoise(x, x / 3), PerlinNoise(x + 0.01f, x / 3), 0.02);
    values.insert(PerlinNoise(x, x / 3));
  }
  EXPECT_GT(*values.rbegin() - *values.begin(), 0.5);
}

TEST(Color, SurvivesTextAndHsv) {
  EXPECT_EQ(ParseColor("#FF0000"), kRed);
  EXPECT_EQ(FromHsv({0.5f, 1, 1}), kCyan);
  for (const char* text : {"#336699ff", "#c81e64ff", "#10e040ff", "#808080ff"}) {
    EXPECT_EQ(ToHex(FromHsv(ToHsv(ParseColor(text).value()))), text);
  }
  for (const char* bad : {"", "1ff0000", "#fff", "#ff00zz", "#-f0000"}) EXPECT_FALSE(ParseColor(bad)) << bad;
}

TEST(Curve, FollowsItsKeysAndIsLevelBeyondThem) {
  const Vec2 points[] = {{1, 2}, {3, 6}, {3, 10}, {7, 0}};
  // Two keys share x = 3 and the later one holds there: 10, not 6. At 4 a quarter of the fall from
  // 10 to 0 is done, which leaves 7.5.
  const Vec2 expected[] = {{-5, 2}, {1.5f, 3}, {3, 10}, {4, 7.5f}, {99, 0}};
  for (const Vec2& point : expected) EXPECT_FLOAT_EQ(Curve::Linear(points).Evaluate(point.x), point.y);
  // At a quarter of the way t * t * (3 - 2t) is 0.15625, and 32 times that is 5.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 4, 32).Evaluate(1), 5);
  EXPECT_EQ(Curve().Evaluate(1), 0);

  const Gradient gradient{{{0.25f, kBlack}, {0.75f, kWhite}}};
  EXPECT_EQ(gradient.Evaluate(0), kBlack);
  EXPECT_EQ(gradient.Evaluate(0.5f), kGrey);
  EXPECT_EQ(gradient.Evaluate(1), kWhite);
}

TEST(Random, OneSeedGivesOneStreamEverywhere) {
  EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAF);
  SeedRandom(7);
  const std::string guid = NewGuid();
  EXPECT_EQ(guid, Random(7).Guid());
  EXPECT_EQ(guid.size(), 36u);
  EXPECT_NE(guid, NewGuid());
}

TEST(Random, StaysInRange) {
  Random random;
  std::set<int> rising, falling;
  Vec3 sum;
  for (int draw = 0; draw < 2000; ++draw) {
    rising.insert(random.Range(-1, 2));
    // The first bound can be drawn and the second cannot, even when the first is the larger.
    falling.insert(random.Range(2, -1));
    ASSERT_LE(Length(random.InSphere()), 1);
    sum += random.Rotation() * kUp;
  }
  EXPECT_EQ(rising, (std::set{-1, 0, 1}));
  EXPECT_EQ(falling, (std::set{0, 1, 2}));
  EXPECT_EQ(random.Range(4, 4), 4);
  // 2000 evenly spread unit vectors add up to a length of about 45, the square root of 2000; a
  // marked lean to one side would pass 100.
  EXPECT_LT(Length(sum), 100);
}

}  // namespace
}  // namespace engine
