#include "engine/physics/wheel_collider.h"
#include "physics_test.h"

namespace engine {
namespace {

/// A one-tonne car, a little heavy at the front, dropped onto level ground.
class WheelTest : public PhysicsTest {
 protected:
  WheelTest() {
    Ground();
    car->GetOrAdd<BoxCollider>()->SetSize({1.8f, 0.6f, 4});
    car->SetMass(1000);
    car->SetCenterOfMass({0, -0.2f, 0.3f});
    for (const Vec3 place : {Vec3(-1, 0, 1.5f), Vec3(1, 0, 1.5f), Vec3(-1, 0, -1.5f), Vec3(1, 0, -1.5f)}) {
      wheels.Add(Place<WheelCollider>(place, kOne, car->Owner()))->suspensionSpring.targetPosition = 0.25f;
    }
    RunSeconds(3);
  }

  Ref<RigidBody> car = Place<RigidBody>({0, 1.2f, 0});
  List<Ref<WheelCollider>> wheels;
};

TEST_F(WheelTest, RestsAtTheTargetPositionWithItsLoadShared) {
  EXPECT_CLOSE(car->Position(), Vec3(0, 0.5f + 0.3f * 0.75f, 0), 0.01f);
  EXPECT_TRUE(car->IsSleeping());
  EXPECT_NEAR(wheels[0]->SprungMass(), 300, 1);
  const std::optional<WheelHit> hit = wheels[3]->GroundHit();
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->force, 200 * kG, 40);
  EXPECT_CLOSE(hit->point, Vec3(1, 0, -1.5f), 0.01f);

  wheels[0]->motorTorque = 0.00001f;
  wheels[0]->steerAngle = 90;
  RunSeconds(2);
  EXPECT_FALSE(car->IsSleeping());
  EXPECT_CLOSE(wheels[0]->GroundHit()->forwardDirection, kRight, 0.01f);
  EXPECT_CLOSE(wheels[0]->GroundHit()->sidewaysDirection, kBack, 0.01f);
}

TEST_F(WheelTest, WhatTheWheelsStandOnHearsTheCarMeetItOnceAndTheCarHearsNothing) {
  const Ref<BoxCollider> pad = Block({10, -0.45f, 0}, {4, 1, 6});
  const Ref<Witness> ground = pad->GetOrAdd<Witness>();
  const Ref<Witness> own = car->GetOrAdd<Witness>();
  car->Owner()->SetPosition({10, 1.5f, 0});
  car->WakeUp();
  RunSeconds(2);
  ASSERT_EQ(ground->began.size(), 1u) << "four wheels, one vehicle";
  const Collision& landed = ground->began[0];
  EXPECT_EQ(landed.body, car);
  EXPECT_EQ(landed.collider, car->Owner()->Get<BoxCollider>()) << "through the car's collider";
  EXPECT_EQ(landed.ownCollider, pad);
  ASSERT_FALSE(landed.contacts.IsEmpty());
  EXPECT_CLOSE(landed.contacts[0].normal, kDown, 0.01f) << "pointing at the pad";
  EXPECT_LT(landed.impulse.y, 0) << "the load presses the pad down";
  EXPECT_NEAR(landed.contacts[0].point.y, 0.05f, 0.01f);
  EXPECT_GT(ground->stayed, 0);
  EXPECT_EQ(ground->ended, 0);
  EXPECT_TRUE(own->began.empty()) << "the car's body touches nothing";

  car->Owner()->SetPosition({30, 1.5f, 0});
  car->WakeUp();
  RunSteps(3);
  EXPECT_EQ(ground->ended, 1) << "driven off";
  EXPECT_EQ(ground->began.size(), 1u);
}

TEST_F(WheelTest, ZeroCurvesGiveNoGrip) {
  for (const auto& wheel : wheels) {
    wheel->forwardFriction = wheel->sidewaysFriction = {};
    wheel->brakeTorque = 1000;
  }
  car->SetVelocity({3, 0, 4});
  RunSeconds(2);
  EXPECT_CLOSE(car->Velocity(), Vec3(3, 0, 4), 0.01f);
}

TEST_F(WheelTest, DrivesSteersAndBrakes) {
  for (const auto& wheel : wheels) wheel->motorTorque = 400;
  RunSteps(150);
  constexpr float kMassWithSpin = 1000 + 4 * 10;
  EXPECT_NEAR(car->Velocity().z, 3 * 4 * 400 / 0.5f / kMassWithSpin, 0.3f);
  EXPECT_NEAR(wheels[0]->Rpm(), car->Velocity().z / 0.5f * 60 / (2 * kPi), 3);

  for (const auto& wheel : wheels) wheel->motorTorque = 0;
  wheels[0]->steerAngle = wheels[1]->steerAngle = 10;
  RunSeconds(1.5);
  EXPECT_GT(car->Owner()->Forward().x, 0.4f);

  for (const auto& wheel : wheels) wheel->brakeTorque = 3000;
  EXPECT_TRUE(RunUntil([&] { return car->IsSleeping(); }, 4));
  EXPECT_EQ(wheels[0]->Rpm(), 0);
}

TEST_F(WheelTest, RidesUpOnlyGentlyOnWhatIsPutUnderIt) {
  // A wheel rests on a limb. Code that runs in a step makes the limb kinematic, and the frame after puts it half a
  // metre higher: it is put there, not moved there, so it lifts the car no faster than a kerb would.
  const Ref<RigidBody> limb = Crate({-1, 0.1f, 1.5f}, {0.3f, 0.2f, 0.3f});
  limb->SetMass(5);
  car->sleepThreshold = 0;
  car->WakeUp();
  RunSeconds(1);
  const Ref<Witness> witness = limb->GetOrAdd<Witness>();
  witness->onStep = [&] { limb->SetKinematic(true), witness->onStep = nullptr; };
  witness->onFrame = [&] {
    if (limb->IsKinematic()) limb->Owner()->SetPosition({-1, 0.6f, 1.5f}), witness->onFrame = nullptr;
  };
  float fastest = 0;
  for (int step = 0; step < 30; ++step) {
    RunSteps(1);
    fastest = std::max(fastest, Length(car->Velocity()));
  }
  EXPECT_LT(fastest, 2);
  EXPECT_TRUE(wheels[0]->GroundHit());
  EXPECT_EQ(wheels[0]->GroundHit()->collider, limb->Get<Collider>());
}

TEST_F(WheelTest, PassesThroughABodyThatDetectsNoCollisions) {
  // A standing frog's limb, which only queries find, comes under a wheel and rises to its hub: the car stays put.
  const Vec3 parked = car->Position();
  const Ref<RigidBody> limb = Crate({-1, 0.1f, 1.5f}, {0.3f, 0.2f, 0.3f});
  limb->SetKinematic(true);
  limb->SetDetectCollisions(false);
  car->WakeUp();
  for (int step = 0; step < 20; ++step) {
    limb->Owner()->SetPosition({-1, 0.1f + 0.02f * static_cast<float>(step), 1.5f});
    RunSteps(1);
  }
  ASSERT_TRUE(wheels[0]->GroundHit());
  EXPECT_NE(wheels[0]->GroundHit()->collider, limb->Get<Collider>()) << "the wheel stands on the ground";
  EXPECT_CLOSE(car->Position(), parked, 0.01f);
}

}  // namespace
}  // namespace engine
