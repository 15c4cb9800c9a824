/*
 * Drives blend shape values and transform animations with the frame clock and checks their end
 * points and limits. The first three tests use plain value objects, which move only when they are
 * asked for their value, while the last one spawns components that tick by themselves.
 */
#include "game/body/pose/auto_animation_component.h"
#include "game/body/pose/blend_shape_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Animation = EngineTest;

TEST_F(Animation, AnInputWritesAClampedValueOnce) {
  zvBlendShapeInput input;
  input.SetValue(150);
  EXPECT_TRUE(input.dirty);
  EXPECT_EQ(input.value(), 100);
  // Compared after clamping: 150 becomes 100, which is already stored, so this call clears the
  // flag that the first one set.
  input.SetValue(150);
  EXPECT_FALSE(input.dirty) << "nothing changed";
}

TEST_F(Animation, AFixedRateAnimationStopsExactlyOnItsTarget) {
  zvBlendShapeAnimation animation;
  animation.target = 3;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    animation.GetValue(true);
  }
  EXPECT_EQ(animation.value, 3);
}

TEST_F(Animation, AnOpenShutAnimationOvershootsWithOutBackAndNeverMovesWithPunch) {
  bsOpenShutAnimation back;
  back.AnimateToValue(100, 0.5f, zvTweenMode::OutBack);
  float most = 0;
  // TweenValue also clears isAnimating at the end, so it has to be called for the loop to finish.
  while (back.isAnimating) {
    RunFrames(1);
    most = std::max(most, back.TweenValue());
  }
  EXPECT_GT(most, 100);
  bsOpenShutAnimation punch;
  punch.value = 20;
  punch.AnimateToValue(100, 0.5f, zvTweenMode::Punch);
  // Twice the duration, yet the value stays at 20 and the flag stays set: a loop like the one
  // above would not end with Punch.
  RunSeconds(1);
  EXPECT_EQ(punch.TweenValue(), 20);
  EXPECT_TRUE(punch.isAnimating);
}

TEST_F(Animation, TicksMoveYoYosSpinnersAndPunches) {
  const auto yoyo = Spawn(R"({"components": {"zvAnimationBehaviour": {"fps": 100}, "zvLocalAxisYoYo": {}}})");
  const auto spinner = Spawn(R"({"components": {"zvAnimationBehaviour": {"fps": 100}, "zvSpinner": {"rpm": 12}}})");
  RunFrames(5);
  const float start = spinner->Get<zvSpinner>()->startOffset;
  const float time = yoyo->Get<zvAnimationBehaviour>()->animData.time;
  // A sine around 2.125 that swings 0.625 either way, from 1.5 to 2.75.
  EXPECT_NEAR(yoyo->LocalPosition().y, 2.125f + 0.625f * std::sin(time / 10 * 2 * 3.14159265f), 1e-3);
  // 12 turns a minute are 12 * 360 / 60 = 72 degrees a second, and 360 / 72 makes 5 s a turn.
  EXPECT_NEAR(spinner->Get<zvSpinner>()->loopSeconds, 5, 1e-5) << "72 degrees a second";
  EXPECT_GE(start, 0);
  EXPECT_LE(start, 10);

  const auto punch = Spawn(R"({"scale": [1, 2, 1], "components": {"zvPunchAnimation": {"duration": 0.5, "fps": 60},
                                                                   "zvPunchScale": {}}})");
  punch->Get<zvPunchAnimation>()->StartPunchAnimation();
  bool wobbled = false;
  for (int frame = 0; frame < 50; ++frame) {
    RunFrames(1);
    wobbled |= std::abs(punch->LocalScale().y - 2) > 0.05f;
  }
  EXPECT_TRUE(wobbled);
  EXPECT_EQ(punch->LocalScale(), Vec3(1, 2, 1)) << "home again";
}

}  // namespace
}  // namespace game
