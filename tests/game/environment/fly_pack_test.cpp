/*
 * Steps a thrust pack, its falling brake and a beating wing through known times and checks the
 * meter, velocity or angle that results. The pack needs frames or physics steps to run between
 * readings, while the wing is handed its time directly, so no clock takes part.
 */
#include "game/environment/effects/fly_pack.h"
#include "engine/physics/rigid_body.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using FlyPacks = WorldObjectTest;

TEST_F(FlyPacks, TheMeterCutsTheThrustAfterThreeSecondsAndAShortPauseKeepsIt) {
  const auto pack = Spawn(R"({"components": {"zvFlyPack": {}}})")->Get<zvFlyPack>();
  RunFrames(1);
  float left = 1;
  for (int frame = 0; frame < 3.4 * framesPerSecond; ++frame) {
    left = pack->UpdateImpulse();
    RunFrames(1);
  }
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(pack->isThrusting);
  // Two pauses of 0.4 s with a call between them: 0.8 s go by in all, but never more than 0.4 s
  // since the last call, so the power holds.
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(pack->power, 100);
  pack->UpdateImpulse();
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(pack->power, 100) << "the pause began again";
  RunSeconds(0.6);
  EXPECT_EQ(pack->power, 0);
}

TEST_F(FlyPacks, AFallWithTheBackToTheSkyIsBrakedLessAndLessOverFiveSeconds) {
  // A body lying face down, its back up, falling at a steady 4 m/s with nothing else acting on it.
  const auto body = Spawn(R"({"rotation": [90, 0, 0], "components": {
      "RigidBody": {"mass": 1, "useGravity": false, "angularDrag": 0}, "BoxCollider": {},
      "zvFlyPack": {"col": ".", "bodyStabilization": {"fStabilizationSpeed": 0}}}})");
  const auto pack = body->Get<zvFlyPack>();
  const auto rb = body->Get<RigidBody>();
  ASSERT_GT((-body->Forward()).y, 0.99f);
  RunFrames(1);
  const auto brakeNow = [&] {
    // Setting -4 again before the single step makes each reading the braking of that step alone,
    // not a sum of earlier ones.
    rb->SetVelocity({0, -4, 0});
    RunSteps(1);
    return (rb->Velocity().y + 4) / Clock::kStep;  // m/s², for one kilogram
  };
  rb->SetVelocity({0, 1, 0});
  RunSteps(1);
  EXPECT_TRUE(pack->flap) << "rising";
  EXPECT_NEAR(brakeNow(), 4, 0.2f) << "the full brake as the fall begins";
  RunSeconds(2.5);
  EXPECT_NEAR(brakeNow(), 2, 0.2f);
  EXPECT_TRUE(pack->flap);
  RunSeconds(2.6);
  EXPECT_NEAR(brakeNow(), 0, 0.05f);
  EXPECT_FALSE(pack->flap) << "the wings stop";
}

TEST_F(FlyPacks, AWingBeatsFromRestToItsLargestAngleAndBackOnceASecond) {
  const auto wing = SceneObject::Create("wing");
  zvFlyWing beat{.wing = wing, .startRot = 5};
  // 1.75 s is 0.75 s into the second beat, on the way back: about 23.3 degrees, as at 0.25 s.
  for (const auto [time, degrees] :
       {std::pair{0.0f, 0.0f}, {0.25f, 33 * 0.70711f}, {0.5f, 33}, {1.75f, 33 * 0.70711f}}) {
    beat.UpdateWing(time);
    EXPECT_NEAR(wing->LocalEuler().z, degrees, 0.05f) << time;
  }
  beat.Reset();
  EXPECT_NEAR(wing->LocalEuler().z, 5, 1e-3f);
}

}  // namespace
}  // namespace game
