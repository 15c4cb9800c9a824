#include "game/legacy/removal_behaviours.h"

#include <cmath>

#include "play/world_object_test.h"

namespace game {
namespace {

using RemovalBehaviours = WorldObjectTest;

TEST_F(RemovalBehaviours, APieceThatGoesDoesNotHoldBackTheOnesBesideIt) {
  AddGround();
  // Side by side, as the pieces of one smash lie; the second starts watching two frames after the first, so the first
  // goes just before the second's third pass.
  const auto piece = [&](float x) {
    return Spawn(fmt::format(R"({{"position": [{}, 0.25, 0], "components": {{"RigidBody": {{}},
        "BoxCollider": {{"size": 0.5}}, "zvAutoDestroyObject": {{}}}}}})",
                             x));
  };
  const auto first = piece(0);
  RunFrames(2);
  const auto second = piece(0.5f);
  const auto gone = [&] { return !first && !second; };
  EXPECT_FALSE(RunUntil(gone, 14)) << "three passes of rest come first";
  // Three passes of 5 s, then some seconds to sink out of sight; three passes more would be 30 s.
  EXPECT_TRUE(RunUntil(gone, 8)) << "both go together";
}

TEST_F(RemovalBehaviours, AWatchLooksFiveSecondsAfterItsOwnLastLookWhateverTheClockSays) {
  constexpr double kWatch = 5;
  AddGround();
  // Start half-way between two multiples of the watch, so that a beat kept by the clock would come early.
  RunSeconds(std::fmod(kWatch * 1.5 - std::fmod(Clock::Now(), kWatch), kWatch));
  const auto piece = Spawn(R"({"position": [0, 0.25, 0], "components": {"RigidBody": {},
      "BoxCollider": {"size": 0.5}, "zvAutoDestroyObject": {}}})")
                         ->Get<zvAutoDestroyObject>();
  const double start = Clock::Now();
  // Its first look finds it new; the next three find it at rest, and the third of those lets it go.
  ASSERT_TRUE(RunUntil([&] { return !piece->isActive; }, 20));
  EXPECT_NEAR(Clock::Now() - start, 3 * kWatch, 0.1);
}

TEST_F(RemovalBehaviours, AWakingBetweenSleepingLooksStartsTheCountAgainThoughTheBodyNeverMoved) {
  constexpr double kWatch = 5;
  AddGround();
  const auto piece = Spawn(R"({"position": [0, 0.25, 0], "components": {"RigidBody": {},
      "BoxCollider": {"size": 0.5}, "zvAutoDestroyObject": {}}})");
  const auto watch = piece->Get<zvAutoDestroyObject>();
  const auto body = piece->Get<RigidBody>();
  // Looks at 0, 5, 10, 15 s and so on: asleep at 5, woken where it lies just before 10, asleep again at 15 and 20.
  RunSeconds(2 * kWatch - 0.2);
  ASSERT_TRUE(body->IsSleeping());
  body->WakeUp();
  RunSeconds(0.4);
  const Vec3 lay = piece->Position();
  RunSeconds(2 * kWatch);
  ASSERT_TRUE(watch && watch->isActive) << "asleep, awake, asleep, asleep is not three sleeping looks in a row";
  EXPECT_LT(Distance(piece->Position(), lay), 0.01f) << "though it never moved";
  EXPECT_TRUE(RunUntil([&] { return !watch->isActive; }, kWatch)) << "the third sleeping look in a row lets it go";
}

}  // namespace
}  // namespace game
