/*
 * Runs particle systems through simulated time and checks how many particles live, where they are
 * and which hits are reported. Make spawns an object from the given JSON fields and returns its
 * ParticleSystem, while HitRecorder keeps the hit messages that reach its own object.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class HitRecorder : public Component {
  ZV_TYPE(HitRecorder, Component);

 public:
  List<ParticleHits> heard;

 protected:
  void ParticlesHit(const ParticleHits& hits) override { heard.Add(hits); }
};
ZV_DESCRIBE(HitRecorder, "tests") {}

class Particles : public EngineTest {
 protected:
  Ref<ParticleSystem> Make(std::string_view fields) {
    // Doubled braces come out as single ones, and the innermost pair is the placeholder for the
    // fields.
    return Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields))->Get<ParticleSystem>();
  }
};

TEST_F(Particles, RatesAndBurstsDoNotDependOnTheFrameRate) {
  for (const double rate : {20, 60, 144}) {
    framesPerSecond = rate;
    const auto steady = Make(R"("rate": 10, "bursts": [{"count": 5}], "lifetime": 100)");
    const auto once = Make(R"("looping": false, "bursts": [{"time": 0.5, "count": 7}], "lifetime": 2.5)");
    RunSeconds(2.85);
    // The rate gives 28 particles in 2.85 s and the looping burst has come three times. The
    // lifetime of 100 s keeps deaths out of the sum.
    EXPECT_EQ(steady->Particles().size(), 28 + 3 * 5) << rate;
    EXPECT_EQ(once->Particles().size(), 7);
    // The seven are born at 0.5 s and live until 3 s, so at 2.85 s the system has stopped playing
    // but is still alive; at 3.35 s it is not.
    EXPECT_TRUE(once->IsAlive() && !once->IsPlaying());
    RunSeconds(0.5);
    EXPECT_FALSE(once->IsAlive());
  }
}

TEST_F(Particles, AStoppedSystemEmitsByHandAndLeavesItsParticlesBehind) {
  const auto system = Make(R"("playOnEnable": false, "rate": 50, "lifetime": 2, "mostParticles": 3)");
  system->Emit(9, {.position = Vec3(5, 0, 0), .velocity = kUp, .color = kRed});
  system->Owner()->SetPosition({0, 0, 100});
  RunSeconds(1);
  // Nine were asked for, but mostParticles caps the system at 3.
  ASSERT_EQ(system->Particles().size(), 3);
  // One second at unit speed upwards leads from (5, 0, 0) to (5, 1, 0); the owner's move to z =
  // 100 must not drag the particle along.
  EXPECT_LT(Distance(system->Particles()[0].position, Vec3(5, 1, 0)), 1e-3);
  EXPECT_EQ(system->Particles()[0].color, kRed);
}

TEST_F(Particles, EmittingOffHoldsBackTheRateAndPauseFreezesWhatIsInTheAir) {
  const auto system = Make(R"("rate": 20, "lifetime": 100)");
  system->emitting = false;
  RunSeconds(1);
  EXPECT_EQ(system->Particles().size(), 0u) << "off, it emits nothing";
  system->emitting = true;
  RunSeconds(1);
  const size_t count = system->Particles().size();
  // The second spent switched off must leave no backlog, which would bring the count to about 40.
  EXPECT_NEAR(static_cast<double>(count), 20, 1);
  system->Pause();
  const Vec3 at = system->Particles()[0].position;
  RunSeconds(1);
  EXPECT_EQ(system->Particles().size(), count) << "paused, it neither emits";
  EXPECT_EQ(system->Particles()[0].position, at) << "nor moves its particles";
  system->Play();
  RunSeconds(0.5);
  EXPECT_GT(system->Particles().size(), count) << "and played again, it goes on";
}

TEST_F(Particles, HitsAreGroupedByObjectAndToldToBothSides) {
  const auto wall = Spawn(R"({"position": [0, 0, 3], "components": {"BoxCollider": {}, "HitRecorder": {}}})");
  const auto hose = Make(
      R"("bursts": [{"count": 4}], "looping": false, "angle": 0, "speed": 30, "collidesWith": "all", "lifeLoss": 1)");
  const auto nozzle = hose->Owner()->Add<HitRecorder>();
  RunSeconds(0.3);

  // Four particles strike the wall, yet each side gets one message that holds all four hits.
  ASSERT_EQ(nozzle->heard.Count(), 1);
  const ParticleHits& told = wall->Get<HitRecorder>()->heard[0];
  EXPECT_TRUE(told.system == hose && told.object == wall && told.hits.Count() == 4);
  // The wall's box is centred on z = 3 and one unit deep, so its near face is at 2.5.
  EXPECT_LT(Distance(told.hits[0].point, Vec3(0, 0, 2.5f)), 0.01);
  EXPECT_EQ(told.hits[0].velocity, Vec3(0, 0, 30));
  // A lifeLoss of 1 takes a particle's whole life at the first hit.
  EXPECT_TRUE(hose->Particles().empty());
}

}  // namespace
}  // namespace engine
