/*
 * Checks wheel colliders on a four-wheeled car and a two-wheeled bike, from standing at rest to
 * driving, steering, braking and rolling over moving obstacles. The fixtures build the vehicle,
 * add wheels as child objects and let it settle, so a test begins with a vehicle at rest. Tests
 * then write torque, steering and friction straight into the wheels' fields, run the simulation
 * and read speeds, ground hits and collision callbacks. The order in which wheels are added
 * matters, because tests pick them by index.
 */
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "physics_test.h"

namespace engine {
namespace {

/// A one-tonne car, a little heavy at the front, dropped onto level ground.
class WheelTest : public PhysicsTest {
 protected:
  // The order is front left, front right, rear left, rear right. The body starts at 1.2, above the
  // 0.8 that radius and full suspension reach, so it drops 0.4 m and needs the three seconds to
  // come to rest.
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
  // The body stands at the wheel radius of 0.5 plus the part of the 0.3 suspension travel still
  // extended: a target of 0.25 leaves 0.75 of it, giving 0.725.
  EXPECT_CLOSE(car->Position(), Vec3(0, 0.5f + 0.3f * 0.75f, 0), 0.01f);
  EXPECT_TRUE(car->IsSleeping());
  // With the centre of mass 0.3 ahead of the middle of a 3 m wheelbase, the front axle carries 1.8
  // / 3 of 1000 kg: 300 on each front wheel and 200 on each rear one.
  EXPECT_NEAR(wheels[0]->SprungMass(), 300, 1);
  const std::optional<WheelHit> hit = wheels[3]->GroundHit();
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->force, 200 * kG, 40);
  EXPECT_CLOSE(hit->point, Vec3(1, 0, -1.5f), 0.01f);

  // The torque is too small to move the car, but being nonzero it must wake it, or the new
  // steering angle would never reach the ground hit.
  wheels[0]->motorTorque = 0.00001f;
  wheels[0]->steerAngle = 90;
  RunSeconds(2);
  EXPECT_FALSE(car->IsSleeping());
  EXPECT_CLOSE(wheels[0]->GroundHit()->forwardDirection, kRight, 0.01f);
  EXPECT_CLOSE(wheels[0]->GroundHit()->sidewaysDirection, kBack, 0.01f);
}

TEST_F(WheelTest, WhatTheWheelsStandOnHearsTheCarMeetItOnceAndTheCarHearsNothing) {
  // The pad's top is at -0.45 + 0.5 = 0.05, just above the ground, so the wheels stand on the pad
  // and not on the floor beneath it.
  const Ref<BoxCollider> pad = Block({10, -0.45f, 0}, {4, 1, 6});
  const Ref<Witness> ground = pad->GetOrAdd<Witness>();
  const Ref<Witness> own = car->GetOrAdd<Witness>();
  car->Owner()->SetPosition({10, 1.5f, 0});
  // The car fell asleep in the fixture, so it is woken to make it fall from its new place.
  car->WakeUp();
  RunSeconds(2);
  ASSERT_EQ(ground->began.size(), 1u) << "four wheels, one vehicle";
  const Collision& landed = ground->began[0];
  EXPECT_EQ(landed.body, car);
  // The box itself hangs well above the pad. It is named because a wheel's contact is reported on
  // behalf of the vehicle.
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
  // Leaving must not be followed by a second beginning.
  EXPECT_EQ(ground->began.size(), 1u);
}

TEST_F(WheelTest, ZeroCurvesGiveNoGrip) {
  for (const auto& wheel : wheels) {
    // With empty curves the tyres pass no force to the road, so even a strong brake leaves the
    // car's 5 m/s unchanged in both directions.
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
  // Each wheel's resistance to being spun up counts as 10 kg more to accelerate. Four wheels at
  // 400 N m on a radius of 0.5 push with 3200 N, which gives 9.2 m/s after 3 s.
  constexpr float kMassWithSpin = 1000 + 4 * 10;
  EXPECT_NEAR(car->Velocity().z, 3 * 4 * 400 / 0.5f / kMassWithSpin, 0.3f);
  // Rolling without slip, 9.2 m/s over a radius of 0.5 is 18.5 rad/s, or about 176 turns a minute.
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
  // The car must not doze off before the limb is raised, and a threshold of zero keeps it awake.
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
    // The peak is sampled after every step, since a kick could have died down by the end. Taken as
    // a movement, half a metre in one 0.02 s step would be 25 m/s.
    fastest = std::max(fastest, Length(car->Velocity()));
  }
  EXPECT_LT(fastest, 2);
  EXPECT_TRUE(wheels[0]->GroundHit());
  // Finding the limb under the wheel shows that the car climbed onto it, and that the low speed
  // does not come from passing through.
  EXPECT_EQ(wheels[0]->GroundHit()->collider, limb->Get<Collider>());
}

TEST_F(WheelTest, PassesThroughABodyThatDetectsNoCollisions) {
  // A standing frog's limb, which only queries find, comes under a wheel and rises to its hub: the car stays put.
  const Vec3 parked = car->Position();
  const Ref<RigidBody> limb = Crate({-1, 0.1f, 1.5f}, {0.3f, 0.2f, 0.3f});
  limb->SetKinematic(true);
  limb->SetDetectCollisions(false);
  // A sleeping car would stay put whatever the limb did, so it has to be awake for the test to
  // mean anything.
  car->WakeUp();
  for (int step = 0; step < 20; ++step) {
    // The limb rises from 0.1 to 0.48 over the twenty steps, staying under the wheel's centre
    // line.
    limb->Owner()->SetPosition({-1, 0.1f + 0.02f * static_cast<float>(step), 1.5f});
    RunSteps(1);
  }
  ASSERT_TRUE(wheels[0]->GroundHit());
  EXPECT_NE(wheels[0]->GroundHit()->collider, limb->Get<Collider>()) << "the wheel stands on the ground";
  EXPECT_CLOSE(car->Position(), parked, 0.01f);
}

using WheelSize = PhysicsTest;

TEST_F(WheelSize, OneAddedByCodeToADrawnWheelTakesItsRadiusAndOneReadFromContentKeepsItsOwn) {
  const Ref<SceneObject> tyre = SceneObject::Create("tyre");
  // The scale of 0.7 would make the radius 0.35 in the world; storing that value would apply the
  // scale twice.
  tyre->SetLocalScale({0.2f, 0.7f, 0.7f});
  tyre->Add<MeshRenderer>()->SetSharedMesh(Mesh::Builtin(MeshShape::Sphere));
  const Ref<WheelCollider> added = tyre->Add<WheelCollider>();
  EXPECT_NEAR(added->radius, 0.5f, 1e-4f) << "the mesh's own radius; the object's scale applies on top, as always";

  const Ref<SceneObject> plain = SceneObject::Create("plain");
  EXPECT_EQ(plain->Add<WheelCollider>()->radius, 0.5f) << "nothing drawn: the default";

  const Ref<SceneObject> authored = SceneObject::Create("authored");
  // The object is inactive while its wheel is filled in, as when reading content, so that
  // activation finds the radius already set and must not replace it with the mesh's.
  authored->SetActive(false);
  authored->Add<MeshRenderer>()->SetSharedMesh(Mesh::Builtin(MeshShape::Sphere));
  const Ref<WheelCollider> read = authored->Add<WheelCollider>();
  read->radius = 0.3f;
  read->FieldsChanged();
  authored->SetActive(true);
  EXPECT_EQ(read->radius, 0.3f);
}

/// A 100 kg body on two wheels in line, on tyres whose curves reach into the thousands, held from falling over.
class TwoWheelTest : public PhysicsTest {
 protected:
  // The front wheel is added first, so index 0 steers and index 1 drives. Hubs start at 0.5,
  // exactly radius plus full suspension travel, so the tyres just touch the ground at the start.
  // Roll is frozen because two wheels in line cannot hold the body upright.
  TwoWheelTest() {
    Ground();
    bike->GetOrAdd<BoxCollider>()->SetSize({0.3f, 0.4f, 1.4f});
    bike->SetMass(100);
    bike->SetCenterOfMass({0, -0.5f, 0});
    bike->SetFrozen(Freeze::RotationZ);
    for (const float along : {0.7f, -0.7f}) {
      const Ref<WheelCollider> wheel = Place<WheelCollider>({0, -0.3f, along}, kOne, bike->Owner());
      wheel->radius = 0.3f;
      wheel->suspensionDistance = 0.2f;
      wheel->suspensionSpring = {7000, 800, 0.5f};
      wheel->mass = 3;
      wheel->forwardFriction = {2, 1, 20, 5000, 0.1f};
      wheel->sidewaysFriction = {0.2f, 1, 2, 7500, 0.1f};
      wheels.Add(wheel);
    }
    RunSeconds(2);
  }

  Ref<RigidBody> bike = Place<RigidBody>({0, 0.8f, 0});
  List<Ref<WheelCollider>> wheels;
};

TEST_F(TwoWheelTest, RollsSteersAndSlowsWithoutShakingItselfApart) {
  EXPECT_LT(Length(bike->Velocity()), 0.05f) << "at rest on its tyres";
  wheels[1]->motorTorque = 300;
  float fastestSpin = 0;
  for (int step = 0; step < 150; ++step) {
    RunSteps(1);
    fastestSpin = std::max(fastestSpin, Length(bike->AngularVelocity()));
  }
  // 300 N m on a 0.3 m wheel pushes at most 1000 N: within 3 s from rest no more than 28 m/s.
  EXPECT_GT(bike->Velocity().z, 15);
  // The 106 is the body's 100 kg plus two wheels of 3 kg.
  EXPECT_LT(bike->Velocity().z, 1000 / 106.0f * 3);
  EXPECT_LT(std::abs(bike->Velocity().x), 0.1f) << "no sideways creep";
  EXPECT_LT(fastestSpin, 0.5f) << "the grip cancels the slip; it does not throw the body about";
  EXPECT_TRUE(wheels[0]->IsGrounded() && wheels[1]->IsGrounded());

  wheels[1]->motorTorque = 0;
  wheels[0]->steerAngle = 8;
  RunSeconds(1);
  EXPECT_GT(bike->Owner()->Forward().x, 0.2f) << "turned right";
  EXPECT_LT(bike->AngularVelocity().y, 2);

  wheels[0]->steerAngle = 0;
  for (const auto& wheel : wheels) wheel->brakeTorque = 500;
  // Locked, the tyres slip below their extremum, where the curves give a tenth of the load: about 1 m/s each second.
  const Vec3 before = bike->Velocity();
  RunSeconds(2);
  EXPECT_EQ(wheels[0]->Rpm(), 0) << "locked";
  // A tenth of g for two seconds takes off about 2 m/s.
  EXPECT_NEAR(Length(before) - Length(bike->Velocity()), 2 * 0.1f * kG, 0.6f);
  EXPECT_GT(Dot(bike->Velocity(), before), 0) << "slowed, never thrown back";
  EXPECT_LT(bike->Position().y, 1) << "still on its wheels";
}

}  // namespace
}  // namespace engine
