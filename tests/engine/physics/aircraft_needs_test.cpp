#include "engine/object/clock.h"
#include "physics_test.h"

namespace engine {
namespace {

// What aircraft and their loads ask of physics: a probe that flies into a gate hears of it, a load held kinematic under
// a flying body keeps up with it, and a step's own time is the fixed step.
using AircraftNeeds = PhysicsTest;

TEST_F(AircraftNeeds, ASolidColliderFlyingIntoATriggerIsToldSoOnItsOwnObject) {
  Physics::SetGravity(kZero);
  const Ref<Collider> gate = Block({0, 0, 5}, {4, 4, 0.5f});
  gate->SetTrigger(true);
  const Ref<Witness> heardByGate = gate->GetOrAdd<Witness>();
  const Ref<RigidBody> nose = Crate({0, 0, 0}, Vec3(0.4f));
  const Ref<Witness> heardByNose = nose->GetOrAdd<Witness>();
  nose->SetVelocity({0, 0, 10});
  RunSeconds(1);
  EXPECT_EQ(std::tuple(heardByNose->entered, heardByNose->left), std::tuple(1, 1));
  EXPECT_EQ(std::tuple(heardByGate->entered, heardByGate->left), std::tuple(1, 1));
  EXPECT_TRUE(heardByNose->began.empty()) << "a trigger is passed through";
}

TEST_F(AircraftNeeds, AKinematicBodyUnderAFlyingDynamicOneFollowsItEveryStep) {
  Physics::SetGravity(kZero);
  const Ref<RigidBody> lander = Crate({0, 5, 0}, {2, 1, 2});
  const Ref<RigidBody> load = Crate({0, -1.5f, 0}, Vec3(0.5f));
  load->Owner()->SetParent(lander->Owner());
  load->SetKinematic(true);
  lander->SetVelocity({3, 1, 0});
  lander->SetAngularVelocity({0, 1, 0});
  for (int step = 0; step < 50; ++step) {
    RunSteps(1);
    const Vec3 expected = lander->Owner()->PointToWorld({0, -6.5f, 0});
    ASSERT_LE(Distance(load->Position(), expected), 0.01f)
        << "step " << step << ": " << fmt::to_string(load->Position());
  }
  EXPECT_GT(Distance(lander->Position(), Vec3(0, 5, 0)), 2.0f) << "the lander did fly";
}

TEST_F(AircraftNeeds, FrameTimeInsideAStepIsTheFixedStepAtEveryFrameRate) {
  for (const double rate : {30.0, 60.0, 144.0}) {
    framesPerSecond = rate;
    std::vector<float> seen;
    const Ref<Witness> watcher = SceneObject::Create("watcher")->Add<Witness>();
    watcher->onStep = [&] { seen.push_back(Clock::Delta()); };
    RunSeconds(0.5);
    ASSERT_FALSE(seen.empty());
    for (const float delta : seen) EXPECT_FLOAT_EQ(delta, Clock::kStep) << "at " << rate;
    Destroy(watcher->Owner());
  }
}

}  // namespace
}  // namespace engine
