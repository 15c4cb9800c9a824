/*
 * Tests the fuse as plain geometry, then a whole burn from the key press to the blast. The second
 * test holds the stick in a hand, so it also covers the release that comes with the explosion.
 */
#include "game/props/controllers/dynamite_prop_controller.h"

#include "engine/render/material.h"
#include "game/props/held_props.h"

namespace game {
namespace {

using Dynamite = HeldProps;

TEST_F(Dynamite, TheSparkRunsDownTheFuseAndRestsAtItsLastPoint) {
  zvFuse fuse;
  for (int i = 0; i < 4; ++i) {
    const auto point = SceneObject::Create("point");
    point->SetPosition({static_cast<float>(i), 0, 0});
    fuse.pointList.Add(point);
  }
  // Progress is multiplied by the 4 points, not the 3 gaps: 0.3 gives 1.2 and 0.6 gives 2.4. The
  // spark therefore reaches the last point at 0.75 and stays there, and a negative progress stays
  // at the first.
  const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.3f, 1.2f}, {0.5f, 2}, {0.6f, 2.4f}, {0.75f, 3}, {1, 3}};
  for (const auto& [p, x] : cases) EXPECT_NEAR(fuse.GetPosition(p).x, x, 1e-5f) << "at " << p;
  EXPECT_TRUE(NearlyEqual(zvFuse{}.GetPosition(0.5f), kZero)) << "a fuse without points has no spark, and no fault";
}

TEST_F(Dynamite, LitOnceItCharsAndSixSecondsLaterLeavesTheHandAndExplodes) {
  const auto stick = Prop(R"({"template": "props/dynamite"})");
  const auto dynamite = stick->Get<zvDynamitePropController>();
  const auto ball = Spawn(R"({"template": "props/ball", "position": [2, 0.3, 1]})")->Get<RigidBody>();
  props->PickUpPropItem(stick);
  ASSERT_TRUE(stick->IsHeld());

  PressFor(stick, {Key::L});
  ASSERT_TRUE(dynamite->fuseStarted);
  const float litAt = Clock::Now();
  ASSERT_TRUE(dynamite->instanceMaterial) << "the stick chars on a copy of its own";
  EXPECT_TRUE(dynamite->fuseSound->IsPlaying());
  RunSeconds(2);
  PressFor(stick, {Key::L});  // A second light changes nothing.
  RunSeconds(1);
  // About 3 of the 6 s are gone, so the burn is near 0.5. Had the second light restarted the fuse,
  // it would be near 1/6.
  EXPECT_NEAR(dynamite->instanceMaterial->GetFloat(zvDynamitePropController::kBurntAmount), 0.5f, 0.05f);
  EXPECT_TRUE(stick->IsHeld());

  // The limit of 8 s makes a fuse that never ends fail the test instead of hanging it.
  ASSERT_TRUE(RunUntil([&] { return !stick->Owner()->IsActiveSelf(); }, 8));
  EXPECT_NEAR(Clock::Now() - litAt, 6, 0.1f) << "6 s after the first light, and one pass of the fuse more";
  EXPECT_FALSE(stick->IsHeld()) << "it left the hand";
  EXPECT_TRUE(props->handsEmpty());
  EXPECT_FALSE(dynamite->fuseSound->IsPlaying());
  EXPECT_FLOAT_EQ(dynamite->instanceMaterial->GetFloat(zvDynamitePropController::kBurntAmount), 1);
  RunFrames(2);
  EXPECT_GT(Length(ball->Velocity()), 3) << "the blast threw the ball";
}

}  // namespace
}  // namespace game
