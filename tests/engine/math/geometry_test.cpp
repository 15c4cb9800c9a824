/*
 * Pins down the conventions of the math library on vectors, rotations and bounds: left-handed
 * axes, Euler angles in degrees read back within one turn, and a defined result where a direction
 * is missing or two directions are opposite. The tests are independent calls without shared state.
 * Exact equality is used where a result must come back untouched, and the IsNear matcher where
 * rounding is expected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine {
namespace {

// Takes vectors and rotations alike, as it needs no more than NearlyEqual and a formatter for the
// type.
MATCHER_P(IsNear, expected, fmt::format("is near {}", expected)) {
  *result_listener << fmt::format("which is {}", arg);
  return NearlyEqual(arg, expected, 2e-3f);
}

TEST(Vector, NoDirectionIsHarmless) {
  // The cut-off lies between this length and the next line's: 1e-5 counts as no direction and 2e-5
  // is still normalized.
  EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), kZero);
  EXPECT_THAT(Normalized(Vec3(2e-5f, 0, 0)), IsNear(kRight));
  EXPECT_EQ(Angle(kZero, kUp), 0);
  EXPECT_EQ(ProjectOnPlane(kOne, kZero), kOne);
  EXPECT_EQ(ClampLength(kZero, 0), kZero);
  // A negative step would move away from the target, but from the target itself there is no
  // direction to go.
  EXPECT_EQ(MoveTowards(kOne, kOne, -1), kOne);
  EXPECT_THAT(Slerp(kZero, kUp, 0.5f), IsNear(kUp / 2.0f));
}

TEST(Vector, TurnsAlongArcsEvenFromTheOppositeDirection) {
  EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-4);
  EXPECT_THAT(Slerp(kForward, kRight * 3.0f, 0.5f), IsNear(Normalized(kForward + kRight) * 2.0f));
  // Opposite directions leave the plane of the turn open, so this fixes the way round: a quarter
  // turn leads through the right. Angles are in radians here, unlike the degrees that the version
  // for rotations takes.
  EXPECT_THAT(RotateTowards(kForward, kBack, kPi / 2), IsNear(kRight));
  // The turn stops at the target's direction although 10 radians would allow more, and the length
  // grows by at most 1, from 1 to 2.
  EXPECT_THAT(RotateTowards(kForward, kUp * 5.0f, 10, 1), IsNear(kUp * 2.0f));
}

TEST(Vector, FormatsEachComponent) { EXPECT_EQ(fmt::format("{:.1f}", Vec3(1, 2.26f, -3)), "(1.0, 2.3, -3.0)"); }

TEST(Rotation, IsLeftHandedAndTurnsAboutZThenXThenY) {
  EXPECT_EQ(Quat(), kIdentity);
  EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(kDown));
  EXPECT_THAT(FromEuler(0, 0, 90) * kRight, IsNear(kUp));
  // The rightmost factor acts first, which gives the order z, x, y.
  EXPECT_THAT(FromEuler(10, 20, 30), IsNear(AngleAxis(20, kUp) * AngleAxis(10, kRight) * AngleAxis(30, kForward)));
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
  // Pitch past 90 comes back as its equivalent, so 120 reads as 60 with both other angles turned
  // by 180. At 90 and -90 the y and z turns share an axis and are merged into y: 50 - 20 = 30
  // looking down, 50 + 20 = 70 looking up.
  const std::pair<Vec3, Vec3> cases[] = {{{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
                                         {{0, 180, 0}, {0, 180, 0}},         {{120, 0, 0}, {60, 180, 180}},
                                         {{90, 50, 20}, {90, 30, 0}},        {{-90, 50, 20}, {270, 70, 0}}};
  for (const auto& [written, read] : cases) EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read));
}

TEST(Rotation, ChangingOneAngleEveryFrameLeavesTheOthers) {
  Quat rotation = FromEuler(35, 0, 0);
  // Goes through Euler angles and back 10,000 times, about 47 full turns, so a tiny error per
  // frame would add up to a visible one.
  for (int frame = 0; frame < 10'000; ++frame) rotation = FromEuler(ToEuler(rotation) + Vec3(0, 1.7f, 0));
  EXPECT_NEAR(ToEuler(rotation).x, 35, 0.01);
  EXPECT_EQ(ToEuler(rotation).z, 0);
}

TEST(Rotation, AimsBetweenAnyTwoDirections) {
  // The pairs include equal and opposite directions, and an up hint parallel to the view, where a
  // plain cross product would be zero.
  const Vec3 directions[] = {kUp, kDown, kForward, kBack, kLeft, Normalized(Vec3(1, 2, -3))};
  for (const Vec3& from : directions) {
    for (const Vec3& to : directions) {
      EXPECT_THAT(FromToRotation(from, to * 4.0f) * from, IsNear(to));
      EXPECT_THAT(LookRotation(to, from) * kForward, IsNear(to));
    }
    EXPECT_EQ(FromToRotation(kZero, from), kIdentity);
    EXPECT_EQ(LookRotation(kZero, from), kIdentity);
  }
  // The hint need not be at right angles to the view: its part along the view drops out and leaves
  // back.
  EXPECT_THAT(LookRotation(kRight, kBack + kRight) * kUp, IsNear(kBack));
}

TEST(Rotation, BlendsGoTheShortWayAndStopAtTheTarget) {
  const Quat target = AngleAxis(270, kUp);
  // 270 degrees one way is 90 the other, so half of the way is -45.
  EXPECT_THAT(Lerp(kIdentity, target, 0.5f), IsNear(FromEuler(0, -45, 0)));
  EXPECT_THAT(Slerp(kIdentity, target, 7), IsNear(target));
  EXPECT_THAT(RotateTowards(kIdentity, target, 10), IsNear(FromEuler(0, -10, 0)));
  // Only 90 degrees are left, so the step of 100 lands exactly on the target.
  EXPECT_EQ(RotateTowards(kIdentity, target, 100), target);
  EXPECT_NEAR(ToAngleAxis(target).degrees, 270, 1e-3);
}

TEST(Bounds, FollowsAMatrixAndMeetsRays) {
  // Scaling takes the centre to z = 3 and the half depth to 3, the turn swings both onto x, and
  // the move lifts the box by 1. It then spans 0 to 6 in x.
  const Bounds box = Bounds{kForward, kOne}.Transformed(ComposeMatrix(kUp, FromEuler(0, 90, 0), {1, 1, 3}));
  EXPECT_THAT(box.Min(), IsNear(Vec3(0, 0, -1)));
  EXPECT_THAT(box.Max(), IsNear(Vec3(6, 2, 1)));
  // From x = 10 to the face at x = 6 is 4, although the direction has length 2: the result is a
  // distance, not a multiple of the direction.
  EXPECT_NEAR(box.IntersectRay({{10, 1, 0}, kLeft * 2.0f}).value(), 4, 1e-4);
  EXPECT_EQ(box.IntersectRay({box.center, kUp}), 0);
  EXPECT_FALSE(box.IntersectRay({{10, 1, 0}, kRight}));
  EXPECT_FALSE(box.IntersectRay({{10, 3, 0}, kLeft}));
}

}  // namespace
}  // namespace engine
