/*
 * Checks the sphere a frog carries around itself to feel and fend off obstacles: whom it belongs
 * to, how it changes size, how it is pinned to its rest and let go, and how it reports contact.
 * Set-up lets a player frog settle on a floor first, so that each test starts with the bumper
 * close to its rest.
 */
#include "game/frog/character/character_bumper.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_scan.h"

namespace game {
namespace {

/// A player frog standing on a floor, with the bumper of its template.
class CharacterBumper : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    frog = AddFrog(AddPlayer(1));
    RunSeconds(0.5);
    bumper = frog->character()->GetBumper();
    // A fatal failure in SetUp keeps the test body from running, so the tests use these pointers
    // without checking them again.
    ASSERT_TRUE(bumper && bumper->GetBody() && bumper->sphereCollider);
    ASSERT_EQ(bumper->Owner()->Name(), "CharacterBumper");
  }

  Ref<zvFrogData> frog;
  Ref<zvCharacterBumper> bumper;
};

TEST_F(CharacterBumper, ItBelongsToItsFrogAndNeverMeetsItsBody) {
  EXPECT_EQ(bumper->GetFrogPlayer(), frog);
  EXPECT_EQ(bumper->character, frog->character());
  EXPECT_EQ(bumper->parentBody, frog->character()->GetBody());
  // A scan that hits the bumper's object still finds the frog it belongs to.
  EXPECT_EQ(zvDepreciated::zvScan::GetFrogData(bumper->Owner()), frog);
  EXPECT_GT(bumper->startRadius, 0);
  // Resting inside the capsule's reach, it would push the frog along if the two met.
  EXPECT_LT(Length(frog->character()->GetBody()->Velocity()), 0.05f);
  EXPECT_LT(Length(bumper->GetOffset()), 0.03f) << "at rest it is not pushed";
}

TEST_F(CharacterBumper, ItShrinksAtOnceOrAtFourMetresASecond) {
  const float full = bumper->startRadius;
  bumper->SetScale(0.1f, true);
  EXPECT_FLOAT_EQ(bumper->sphereCollider->Radius(), full * 0.1f);
  EXPECT_FALSE(bumper->IsScale(0.1f));
  EXPECT_TRUE(bumper->IsScale(1));
  // Without the instant flag each call grows the radius by at most 4 m/s times one step. No step
  // is run in between: the growth goes by calls, so a caller has to repeat it every step.
  bumper->SetScale(1, false);
  EXPECT_NEAR(bumper->sphereCollider->Radius(), full * 0.1f + 4 * Clock::kStep, 1e-5f);
  for (int i = 0; i < 10; ++i) bumper->SetScale(1, false);
  EXPECT_FLOAT_EQ(bumper->sphereCollider->Radius(), full) << "and stops at its size";
}

TEST_F(CharacterBumper, FixedItHoldsItsRestAndReleasedItStartsAtRest) {
  const Ref<RigidBody> body = bumper->GetBody();
  const Vec3 rest = bumper->origionalLocation;
  // The push goes to the bumper's own body, so only the joint draws it back.
  body->SetVelocity({0, 0, 3});
  RunSteps(3);
  EXPECT_GT(Length(bumper->GetOffset()), 0.02f) << "pushed off its rest on its joint";

  bumper->Fix();
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_EQ(bumper->Owner()->LocalPosition(), rest);
  RunSteps(2);
  // Velocities are read before another step runs, so they show what Release itself leaves behind,
  // not what the joint makes of it later.
  bumper->Release();
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(body->collisionDetection, CollisionDetection::ContinuousSpeculative);
  EXPECT_EQ(body->Velocity(), kZero);
  EXPECT_EQ(body->AngularVelocity(), kZero);
}

TEST_F(CharacterBumper, ItFeelsWhatItTouchesOnlyWhileItTouches) {
  const Vec3 front = bumper->Owner()->Position() + frog->character()->Owner()->Forward() * 0.8f;
  const auto box = Spawn(fmt::format(R"({{"name": "box", "position": [{}, {}, {}],
      "components": {{"RigidBody": {{"mass": 2}}, "BoxCollider": {{"size": [0.3, 0.3, 0.3]}}}}}})",
                                     front.x, front.y, front.z));
  box->Get<RigidBody>()->SetVelocity(-frog->character()->Owner()->Forward() * 4.f);
  ASSERT_TRUE(RunUntil([&] { return bumper->EffectFactor() == 1; }, 1));
  box->Get<RigidBody>()->SetPosition(front + Vec3(0, 0, 5));
  // Moved away and stopped, as any speed left over could carry the box back into contact.
  box->Get<RigidBody>()->SetVelocity(kZero);
  ASSERT_TRUE(RunUntil([&] { return bumper->EffectFactor() == 0; }, 1));
}

}  // namespace
}  // namespace game
