/*
 * Runs rigid bodies through a real simulation and compares the outcome with numbers worked out by
 * hand. A test places bodies, changes them through their setters, advances time with RunSteps,
 * RunSeconds or RunFrames, and then reads the state back from the body, its owning scene object or
 * a ray cast. Some checks come before time is advanced, since teleports and changes of collider
 * ownership must show at once. Tests that need exact velocities switch gravity off first, and
 * loops destroy their bodies so that the next case starts in empty space.
 */
#include "engine/physics/constant_force.h"
#include "physics_test.h"

namespace engine {

ZV_DESCRIBE(Witness, "test") {}

namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, FallsAsTheClosedFormSays) {
  const Ref<RigidBody> free = Ball(kZero), dragged = Ball({5, 0, 0}), stopped = Ball({10, 0, 0});
  dragged->SetDrag(2);
  stopped->SetDrag(600);
  RunSteps(50);
  // Fifty steps of 0.02 s make one second, so the fall is g / 2. The tolerance leaves room for
  // integrating in steps.
  EXPECT_NEAR(free->Owner()->Position().y, -kG / 2, 0.06f);
  // The 2 under kG is the drag: g / drag is the final speed, 4.9 m/s, and after one second the
  // body has reached 1 - exp(-2), or 86%, of it.
  EXPECT_NEAR(dragged->Velocity().y, -kG / 2 * (1 - std::exp(-2.0f)), 0.08f);
  // Keeping 1/13 of its speed each step, it creeps down at g × step / 12 from its second step on.
  EXPECT_NEAR(stopped->Position().y, -kG * Clock::kStep / 12 * 0.92f, 0.001f);
}

TEST_F(RigidBodyTest, DragIsARateThatSlowsButNeverStops) {
  Physics::SetGravity(kZero);
  // A step divides speed by 1 + drag × step rather than subtracting from it, so no drag can
  // reverse the motion: 50 × 0.02 = 1 keeps a half, and 600 × 0.02 = 12 keeps 1/13.
  const struct { float drag, keptPerStep; } cases[] = {{0.5f, 1 / 1.01f}, {50, 1 / 2.0f}, {600, 1 / 13.0f}};
  for (const auto& [drag, kept] : cases) {
    SCOPED_TRACE(drag);
    const Ref<RigidBody> body = Ball(kZero);
    body->SetDrag(drag);
    body->SetAngularDrag(drag);
    body->SetVelocity(kForward);
    body->SetAngularVelocity(kUp);
    RunSteps(1);
    EXPECT_NEAR(body->Velocity().z, kept, 1e-4f);
    EXPECT_NEAR(body->AngularVelocity().y, kept, 1e-4f);
    Destroy(body->Owner());
  }
}

TEST_F(RigidBodyTest, EachForceModeActsForOneStep) {
  Physics::SetGravity(kZero);
  // The inertia is that of a solid sphere, 2/5 × mass × radius², with radius 0.5: 0.4 × 4 × 0.25 =
  // 0.4.
  constexpr float kMass = 4, kInertia = 0.4f * kMass * 0.25f, kStep = Clock::kStep;
  const struct {
    ForceMode mode;
    // Expected results of a unit push. The mass-independent modes cancel the inertia for a torque,
    // but a force at a point is first multiplied by the mass and its torque then divided by the
    // inertia: 0.1 × 4 / 0.4 = 1 for VelocityChange.
    float speed, spin, spinAtPoint;
  } cases[] = {{ForceMode::Force, kStep / kMass, kStep / kInertia, 0.1f * kStep / kInertia},
               {ForceMode::Impulse, 1 / kMass, 1 / kInertia, 0.1f / kInertia},
               {ForceMode::Acceleration, kStep, kStep, 0.1f * kMass * kStep / kInertia},
               {ForceMode::VelocityChange, 1, 1, 0.1f * kMass / kInertia}};
  for (const auto& [mode, speed, spin, spinAtPoint] : cases) {
    SCOPED_TRACE(EnumName(mode));
    const Ref<RigidBody> pushed = Ball(kZero), poked = Ball({5, 0, 0}), turned = Ball({10, 0, 0});
    for (const auto& body : {pushed, poked, turned}) {
      body->SetMass(kMass);
      // Angular drag would eat into the spin during the three steps and spoil the exact
      // comparison.
      body->SetAngularDrag(0);
      // Starting asleep makes the test also require that a push wakes the body.
      body->Sleep();
    }
    // A quarter turn about up carries the body's own forward to world right, which tells relative
    // pushes from world ones.
    turned->SetRotation(AngleAxis(90, kUp));
    pushed->AddForce(kForward, mode);
    pushed->AddTorque(kUp, mode);
    // The point lies 0.1 above the centre, so the forward push has a lever arm of 0.1 and turns
    // the ball about +x.
    poked->AddForceAtPosition(kForward, {5, 0.1f, 0}, mode);
    turned->AddRelativeForce(kForward, mode);
    turned->AddRelativeTorque(kForward, mode);
    // Three steps, not one: a force that was not cleared after its step would give three times the
    // speed, 0.015 instead of 0.005 for ForceMode::Force.
    RunSteps(3);
    EXPECT_CLOSE(pushed->Velocity(), kForward * speed, 1e-4f);
    EXPECT_CLOSE(pushed->AngularVelocity(), kUp * spin, 1e-4f);
    EXPECT_CLOSE(poked->Velocity(), kForward * speed, 1e-4f);
    EXPECT_CLOSE(poked->AngularVelocity(), kRight * spinAtPoint, 1e-4f);
    EXPECT_CLOSE(turned->Velocity(), kRight * speed, 1e-4f);
    EXPECT_CLOSE(turned->AngularVelocity(), kRight * spin, 1e-4f);
    for (const auto& body : {pushed, poked, turned}) Destroy(body->Owner());
  }
}

TEST_F(RigidBodyTest, ExplosionFadesFromTheNearestPointAndLifts) {
  Physics::SetGravity(kZero);
  const Ref<RigidBody> near = Crate({2.5f, 0, 0}), far = Crate({-9, 0, 0});
  for (const auto& body : {near, far}) body->AddExplosionForce(8, kZero, 8, 2, ForceMode::Impulse);
  RunSteps(1);
  // The near crate's closest point is 2 m from the centre, so 1 - 2/8 of the impulse of 8 is left,
  // which is 6. The lift of 2 lowers the origin for the direction alone: from (0, -2, 0) to (2, 0,
  // 0) is the diagonal.
  EXPECT_CLOSE(near->Velocity(), Normalized(Vec3(1, 1, 0)) * 6.0f, 1e-3f);
  // The closest point of this crate is 8.5 m away, beyond the radius of 8.
  EXPECT_EQ(far->Velocity(), kZero);
}

TEST_F(RigidBodyTest, AuthoredBodyWithoutColliderHoversAndTurnsUnderConstantForce) {
  // The upward 19.62 N equals the weight of 2 kg, so the body hovers. The sideways force and the
  // torque about z push against frozen axes, and the torque about y runs into the limit of 3.
  const Ref<SceneObject> object = Spawn(R"({"name": "drone", "components": {
    "RigidBody": {"mass": 2, "maxAngularVelocity": 3, "frozen": ["PositionX", "RotationX", "RotationZ"]},
    "ConstantForce": {"force": [5, 19.62, 0], "torque": [0, 5, 5]}}})");
  RunSteps(50);
  EXPECT_CLOSE(object->Position(), kZero, 1e-3f);
  EXPECT_CLOSE(object->Up(), kUp, 1e-3f);
  EXPECT_GT(object->Get<RigidBody>()->AngularVelocity().y, 2);
  EXPECT_LE(object->Get<RigidBody>()->AngularVelocity().y, 3);
}

TEST_F(RigidBodyTest, TeleportsKeepVelocityAndAreSeenAtOnce) {
  const Ref<RigidBody> body = Crate(kZero);
  const Ref<RigidBody> child = Place<RigidBody>({0, 2, 0}, kOne, body->Owner());
  body->SetVelocity({3, 0, 0});
  body->Owner()->SetPosition({50, 0, 0});
  // No step has run since the move, so the ray finds the crate only if queries see the teleport
  // immediately.
  EXPECT_EQ(CastRay({50, 0, -5}, kForward)->body, body);
  body->SetPosition({80, 0, 0});
  EXPECT_CLOSE(child->Position(), Vec3(80, 2, 0), 1e-4f);
  EXPECT_FALSE(CastRay({50, 0, -5}, kForward));
  EXPECT_EQ(body->Velocity(), Vec3(3, 0, 0));

  body->SetKinematic(true);
  // Moving 1 m in a step of 0.02 s would amount to 50 m/s. None of that may remain as velocity
  // once the body is dynamic again.
  body->Owner()->SetPosition({81, 0, 0});
  body->SetKinematic(false);
  body->SetVelocity({0, 0, 1});
  RunSteps(1);
  EXPECT_CLOSE(body->Velocity(), Vec3(0, -kG * Clock::kStep, 1), 1e-4f);
}

TEST_F(RigidBodyTest, MovingTheCentreOfMassLeavesTheObjectAndSpinsAboutIt) {
  Physics::SetGravity(kZero);
  const Ref<RigidBody> body = Crate(kZero);
  body->SetCenterOfMass({1, 0, 0});
  body->SetAngularVelocity({0, 3, 0});
  EXPECT_EQ(body->Position(), kZero);
  // The origin lies 1 m to the -x side of the centre of mass, so a spin of 3 about up moves it at
  // 3 m/s along +z.
  EXPECT_CLOSE(body->PointVelocity(kZero), Vec3(0, 0, 3), 1e-4f);
  RunSteps(20);
  EXPECT_CLOSE(body->Owner()->PointToWorld({1, 0, 0}), Vec3(1, 0, 0), 1e-3f);
}

TEST_F(RigidBodyTest, ACentreOfMassSetEveryStepLeavesTheObjectWhereItIs) {
  Ground();
  const Ref<RigidBody> moving = Crate({0, 0.5f, 0});
  const Ref<RigidBody> resting = Crate({3, 0.5f, 0});
  const Ref<RigidBody> untouched = Crate({6, 0.5f, 0});  // settles as the others would
  moving->SetVelocity({1, 0, 0});
  const Vec3 centres[] = {{0, -0.3f, 0.2f}, {0.1f, -0.3f, 0.2f}};
  for (int step = 0; step < 100; ++step) {
    // Each step again, as a body whose balance a component keeps does; the moving one's centre also changes.
    moving->SetCenterOfMass(centres[step % 2]);
    resting->SetCenterOfMass(centres[0]);
    RunSteps(1);
    // The untouched crate is the control, 3 m further along x. Asserting inside the loop stops at
    // the first step where a repeated set adds an error, before it accumulates.
    ASSERT_LT(Distance(resting->Position(), untouched->Position() - Vec3(3, 0, 0)), 1e-4f) << step;
  }
  EXPECT_CLOSE(resting->CenterOfMass(), centres[0], 1e-5f);
  EXPECT_LT(Angle(resting->Rotation(), kIdentity), 0.1f);
  EXPECT_NEAR(moving->Position().y, untouched->Position().y, 1e-3f) << "it slides on, neither lifted nor sunk";
  EXPECT_LT(Angle(moving->Rotation(), kIdentity), 1);
}

TEST_F(RigidBodyTest, InterpolationIsSmoothUnderCodeThatSteersEachFrame) {
  for (const bool throughBody : {false, true}) {
    const Ref<RigidBody> body = Place<RigidBody>(kZero);
    body->useGravity = false;
    body->interpolate = true;
    float heading = 0;
    // The callback refers to heading and body by reference, so the object is destroyed at the end
    // of the loop body, while both still exist.
    body->GetOrAdd<Witness>()->onFrame = [&] {
      const Quat rotation = AngleAxis(++heading, kUp);
      throughBody ? body->SetRotation(rotation) : body->Owner()->SetRotation(rotation);
      body->SetVelocity({6, 0, 0});
    };
    RunFrames(5);
    for (int frame = 0; frame < 30; ++frame) {
      const float before = body->Owner()->Position().x;
      RunFrames(1);
      // At 6 m/s a frame of 1/60 s covers 0.1 m. Physics steps are longer, 0.02 s, so without
      // interpolation a frame would show 0.12 m or nothing.
      EXPECT_NEAR(body->Owner()->Position().x - before, 0.1f, 1e-3f);
      EXPECT_NEAR(body->Owner()->Euler().y, heading, 0.01f);
    }
    Destroy(body->Owner());
  }
}

TEST_F(RigidBodyTest, NestedBodiesFollowOnlyWhenKinematic) {
  Ground();
  const Ref<RigidBody> parent = Place<RigidBody>({0, 5, 0});
  const Ref<RigidBody> resting = Place<BoxCollider>({0, -4.5f, 0}, kOne, parent->Owner())->GetOrAdd<RigidBody>();
  const Ref<RigidBody> rider = Place<BoxCollider>({0, 1, 0}, kOne, parent->Owner())->GetOrAdd<RigidBody>();
  rider->SetKinematic(true);
  parent->useGravity = false;
  parent->SetVelocity({2, 0, 0});
  RunSteps(100);
  EXPECT_TRUE(resting->IsSleeping());
  // The dynamic child stays on the ground although its parent travels 2 m/s × 2 s = 4 m. The
  // kinematic rider is carried the whole way.
  EXPECT_CLOSE(resting->Owner()->Position(), Vec3(0, 0.5f, 0), 0.01f);
  EXPECT_CLOSE(rider->Position(), Vec3(4, 6, 0), 0.01f);
}

TEST_F(RigidBodyTest, AColliderThatMeetsNothingWeighsNothingUntilItsLayerMeetsSomething) {
  constexpr int kAside = 27;
  for (int layer = 0; layer < kLayerCount; ++layer) Physics::SetLayersCollide(kAside, layer, false);
  const Ref<RigidBody> limb = Crate(kZero);
  const Vec3 inertia = limb->Inertia();
  const Ref<SceneObject> flesh = SceneObject::Create("flesh", limb->Owner());
  flesh->SetLocalPosition({1, 0, 0});
  flesh->SetLayer(kAside);
  flesh->Add<SphereCollider>()->SetRadius(0.8f);
  EXPECT_CLOSE(limb->CenterOfMass(), kZero, 1e-4f);
  EXPECT_CLOSE(limb->Inertia(), inertia, 1e-4f);
  // At x = 1 the ray passes beside the limb's own box, so it can hit nothing but the sphere.
  EXPECT_EQ(CastRay({1, 3, 0}, kDown)->body, limb) << "shots still find it";

  flesh->SetLayer(0);
  EXPECT_GT(limb->CenterOfMass().x, 0.1f) << "on a layer that meets the others it weighs in";
}

TEST_F(RigidBodyTest, CollidersBelongToTheNearestBodyThroughEveryChange) {
  Ground();
  const Ref<RigidBody> limb = Crate({0, 3, 0});
  const Ref<RigidBody> prop = Crate({2, 3, 0});
  const Ref<SceneObject> object = prop->Owner();
  const auto bodyHit = [&] { return CastRay(object->Position() + kUp * 2.0f, kDown)->body; };
  object->SetParent(limb->Owner());
  EXPECT_EQ(bodyHit(), prop);
  // This removes the body component and leaves the object with its collider, which then falls to
  // the next body up the hierarchy. Two equal crates 2 m apart balance midway, at x = 1.
  Destroy(prop);
  EXPECT_EQ(bodyHit(), limb);
  EXPECT_CLOSE(limb->CenterOfMass(), Vec3(1, 0, 0), 1e-4f);

  object->SetParent(nullptr);
  EXPECT_FALSE(bodyHit());
  const Ref<RigidBody> replacement = object->Add<RigidBody>();
  EXPECT_EQ(bodyHit(), replacement);
  object->SetLocalScale(Vec3(2));
  RunSeconds(2);
  // Scaled by two, the crate is 2 m high and rests with its centre at 1.
  EXPECT_NEAR(object->Position().y, 1, 0.01f);
}

TEST_F(RigidBodyTest, NaNIsAFaultAndStaysOut) {
  const Ref<RigidBody> body = Crate(kZero);
  const Vec3 bad(std::nanf(""));
  const std::function<void()> attempts[] = {[&] { body->SetVelocity(bad); },
                                            [&] { body->AddForce(bad); },
                                            [&] { body->AddTorque(bad); },
                                            [&] { body->SetPosition(bad); },
                                            [&] { body->SetMass(bad.x); },
                                            [&] { body->SetDrag(bad.x); },
                                            [&] { body->AddForceAtPosition(kUp, bad); },
                                            [&] { body->AddExplosionForce(1, bad, 1); },
                                            [&] { body->Get<BoxCollider>()->SetSize(bad); }};
  for (const auto& attempt : attempts) Guarded(nullptr, "test", attempt);
  // One fault is expected per attempt, and taking the count from the array keeps the two in step
  // when an attempt is added.
  expectedFaults = std::size(attempts);
  RunSteps(2);
  // Two steps of plain free fall: any rejected call that had left a part of itself behind, such as
  // the valid kUp force with the bad point, would show here.
  EXPECT_CLOSE(body->Velocity(), kDown * (2 * kG * Clock::kStep), 1e-4f);
}

}  // namespace
}  // namespace engine
