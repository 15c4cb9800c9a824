/*
 * Rewrites a collider's radius, a body's centre of mass or an object's local angle over and over
 * while the simulation runs, and checks that the object stays at rest, on the ground or unturned
 * all the same. Ray and sphere casts then confirm that queries use the current size.
 */
#include "physics_test.h"

namespace engine {
namespace {

/// What a vehicle writes in every physics step: a capsule's radius, a centre of mass, a joint's local angle.
class ChangedEachStep : public PhysicsTest {};

TEST_F(ChangedEachStep, ACapsuleWhoseRadiusIsWrittenEveryStepRestsAndIsSeenAtItsNewSize) {
  Ground();
  const Ref<CapsuleCollider> capsule = Place<CapsuleCollider>({0, 0.3f, 0});
  capsule->SetRadius(0.2f);
  capsule->SetHeight(1);
  capsule->SetDirection(CapsuleAxis::Z);
  const Ref<RigidBody> body = capsule->GetOrAdd<RigidBody>();
  RunSeconds(1);
  for (int step = 0; step < 100; ++step) {
    // The same radius written again, as a bike keeps its stabilizer, and now and then a little more.
    capsule->SetRadius(step % 25 == 0 ? 0.21f : 0.2f);
    RunSteps(1);
  }
  capsule->SetRadius(0.2f);
  RunSeconds(0.5);
  EXPECT_NEAR(body->Position().y, 0.2f, 0.01f) << "resting on its side";
  EXPECT_LT(Length(body->Velocity()), 0.05f);
  capsule->SetRadius(0.5f);
  // No step runs between the new radius and this ray, so the body still lies at 0.2 while its top
  // is already seen at 0.7.
  const auto hit = CastRay({0, 3, 0}, -kUp, 5);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, body->Position().y + 0.5f, 0.01f) << "queries see the new radius at once";
}

TEST_F(ChangedEachStep, ABallThatGrowsAsItRollsStaysOnTheGroundAndIsSeenAtItsSize) {
  Ground();
  const Ref<SphereCollider> sphere = Place<SphereCollider>({0, 0.3f, 0});
  sphere->SetRadius(0.3f);
  const Ref<RigidBody> body = sphere->GetOrAdd<RigidBody>();
  RunSeconds(0.5);
  body->SetVelocity({3, 0, 0});
  for (int frame = 0; frame < 60; ++frame) {
    // A little more each frame, as snow gathers on it.
    sphere->SetRadius(sphere->Radius() + 0.01f);
    RunFrames(1);
    // The radius grows from 0.3 to 0.9 in 60 frames, and the ground has to lift the centre with
    // it, neither letting the ball sink in nor throwing it up.
    ASSERT_NEAR(body->Position().y, sphere->Radius(), 0.05f) << frame;
  }
  EXPECT_GT(body->Position().x, 1) << "it rolled on";
  const auto below = CastSphere(body->Position() + Vec3(0, 5, 0), 0.1f, kDown, 10);
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->point.y, body->Position().y + sphere->Radius(), 0.02f);

  sphere->SetRadius(0.3f);
  RunSeconds(1);
  // The centre has 0.6 m to fall, so a ball left asleep or held by its old contact would fail
  // here.
  EXPECT_NEAR(body->Position().y, 0.3f, 0.02f) << "shrunk, it comes down onto the ground";
}

TEST_F(ChangedEachStep, ACentreOfMassWrittenEveryStepLeavesTheObjectWhereItIs) {
  Ground();
  const Ref<RigidBody> body = Crate({0, 0.5f, 0}, {1, 0.4f, 2});
  RunSeconds(1);
  const Vec3 at = body->Position();
  for (int step = 0; step < 150; ++step) {
    // The offsets stay within the crate's half extents of 0.2 and 1, so it has no cause to tip.
    // Position must keep meaning the object's place, not the centre of mass, or it would wander
    // with these writes.
    body->SetCenterOfMass({0, step % 2 ? -0.1f : 0.1f, step % 3 ? 0.3f : -0.3f});
    RunSteps(1);
  }
  EXPECT_CLOSE(body->Position(), at, 0.01f);
  EXPECT_GT(body->Owner()->Up().y, 0.999f);
}

TEST_F(ChangedEachStep, OneLocalEulerAngleRewrittenEveryStepNeverFlipsTheOthers) {
  const Ref<SceneObject> bars = SceneObject::Create("handlebars");
  bars->SetLocalEuler({-18, 0, 0});
  for (int step = 0; step <= 140; ++step) {
    // Reading the angles back before each write lets any error build up over the 141 turns, as yaw
    // goes from -35 to 35 degrees.
    Vec3 euler = bars->LocalEuler();
    euler.y = -35 + static_cast<float>(step) * 0.5f;
    bars->SetLocalEuler(euler);
    const Vec3 seen = bars->LocalEuler();
    // Compared as a turn, 342 degrees equals -18, so either form may be returned.
    ASSERT_NEAR(DeltaAngle(seen.x, -18), 0, 0.01f) << step;
    ASSERT_NEAR(DeltaAngle(seen.y, euler.y), 0, 0.01f) << step;
    ASSERT_NEAR(DeltaAngle(seen.z, 0), 0, 0.01f) << step;
  }
}

}  // namespace
}  // namespace engine
