/*
 * Checks two things that move the bodies around them: a container that drags its load along with a
 * carrier body, and a black hole that pulls or pushes whatever is within its radius. The container
 * learns of its load through its trigger, so the tests run a few physics steps before they look at
 * the list.
 */
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/physics_container.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Container : public WorldObjectTest {};

TEST_F(Container, ALoadRidesWithItsCarrierAndIsForgottenASecondAfterLeaving) {
  // The trigger reaches 20 m to each side, so neither the crate, which lags behind at first, nor
  // the wheel, which stays put, drops out of it during the run.
  const auto cart = Spawn(R"({"name": "cart", "components": {"RigidBody": {"useGravity": false, "mass": 1000},
      "BoxCollider": {"isTrigger": true, "size": [40, 2, 40]}, "zvPhysicsContainer": {}}})");
  const auto container = cart->Get<zvPhysicsContainer>();
  container->parentBody = cart->Get<RigidBody>();
  const auto crate = AddFreeBody({0, 0.5f, 0});
  const auto wheel = AddFreeBody({1, 0.5f, 0});
  container->excludedBodies.Add(wheel);

  cart->Get<RigidBody>()->SetVelocity({3, 0, 0});
  RunSteps(3);
  ASSERT_EQ(container->Items().Count(), 1) << "its own parts are no load";
  // Each step it is given the difference as an acceleration, so it gains a fiftieth of it.
  for (int step = 0; step < 3; ++step) {
    // The speed is read afresh on each pass because the gain shrinks with the gap: at rest a step
    // adds 3 / 50 = 0.06 m/s, at 0.5 m/s only 0.05.
    const float before = crate->Velocity().x;
    RunSteps(1);
    EXPECT_NEAR(crate->Velocity().x - before, (3 - before) * Clock::kStep, 1e-3f);
  }
  EXPECT_EQ(wheel->Velocity(), kZero);
  RunSeconds(3);
  // Each step leaves 0.98 of the gap, so 150 steps leave about 0.05 of it and the crate is near
  // 2.85 m/s without passing 3.
  EXPECT_GT(crate->Velocity().x, 2) << "it closes on its carrier's speed";
  EXPECT_LT(crate->Velocity().x, 3);

  // Out of the trigger, it is still dragged for a second, then forgotten.
  crate->Owner()->SetPosition(cart->Position() + Vec3(0, 20, 0));
  crate->SetVelocity(kZero);
  // Five steps from rest give 3 x (1 - 0.98^5), about 0.29 m/s, if the drag goes on.
  RunSteps(5);
  EXPECT_GT(crate->Velocity().x, 0.1f);
  RunSeconds(1.1);
  EXPECT_TRUE(container->Items().IsEmpty());
  crate->SetVelocity(kZero);
  RunSteps(2);
  EXPECT_NEAR(crate->Velocity().x, 0, 1e-3f);
}

TEST_F(Container, WithoutACarrierItDoesNothing) {
  const auto cart = Spawn(R"({"components": {"BoxCollider": {"isTrigger": true, "size": [4, 2, 4]},
      "zvPhysicsContainer": {}}})");
  const auto crate = AddFreeBody({0, 0.5f, 0});
  crate->SetVelocity({0, 0, 2});
  RunSteps(3);
  EXPECT_NEAR(crate->Velocity().z, 2, 1e-3f);
  EXPECT_EQ(cart->Get<zvPhysicsContainer>()->itemCount, 0);
}

TEST_F(Container, ABlackHolePullsInSpinsAndLeavesWhatIsBeyondItsRadius) {
  const auto hole =
      Spawn(R"({"components": {"zvBlackHoleObject": {"fMode": "ATTRACT", "radius": 8}}})")->Get<zvBlackHoleObject>();
  const auto near = AddFreeBody({4, 0, 0});
  const auto far = AddFreeBody({0, 0, 8.5f});
  RunSteps(10);
  EXPECT_LT(near->Velocity().x, -0.1f) << "pulled toward the centre";
  EXPECT_GT(Length(near->AngularVelocity()), 0.1f) << "and spun";
  EXPECT_NEAR(Length(far->Velocity()), 0, 1e-4f);

  hole->fMode = zvBlackHoleMode::REPEL;
  // Stopping the body first removes the inward speed, so what it has after ten steps comes from
  // the push alone.
  near->SetVelocity(kZero);
  RunSteps(10);
  EXPECT_GT(near->Velocity().x, 0.1f);
}

TEST_F(Container, ByMassABlackHoleMovesHeavyAndLightAlike) {
  Spawn(R"({"components": {"zvBlackHoleObject": {"fMode": "ATTRACT", "useMassFactor": true, "useTorque": false}}})");
  const auto light = AddFreeBody({3, 0, 0});
  const auto heavy = AddFreeBody({-3, 0, 0});
  heavy->SetMass(20);
  RunSteps(10);
  EXPECT_LT(light->Velocity().x, -0.1f);
  // The bodies sit as mirror images, so equal and opposite speeds mean that the pull grows with
  // the mass.
  EXPECT_NEAR(heavy->Velocity().x, -light->Velocity().x, 1e-3f);
}

}  // namespace
}  // namespace game
