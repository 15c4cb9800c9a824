#include <benchmark/benchmark.h>

#include "engine/physics/rigid_body.h"
#include "game/npc/creatures/crowd_generation.h"
#include "game/weapons/damage/snowball.h"
#include "town_visit.h"

namespace game {
namespace {

/// Balls rolling in the square, and the crowd of snowmen that walks there.
constexpr int kBalls = 20;
constexpr int kSnowmen = 15;
constexpr Vec3 kSquare{-24, 0.14f, -108};

/// The snow world's square with its crowd of 15 snowmen, and 20 snowballs set rolling across it, a new push each
/// second to those that have stopped. Read it beside `Town/Frame`.
class SnowWorldBench {
 public:
  SnowWorldBench() {
    VisitTown(
        _application, [] { return kSquare + Vec3(0, 0, 14); }, /*fullCrowd=*/false, "Snow_Core");
    for (const Ref<zvCrowdGeneration>& crowd : FindAllInScenes<zvCrowdGeneration>()) crowd->crowdSize = kSnowmen;
    Random chance(7);
    for (int index = 0; index < kBalls; ++index) {
      const Vec3 at = kSquare + Vec3(chance.Range(-10.0f, 10.0f), 0.6f, chance.Range(-10.0f, 10.0f));
      if (const Ref<zvSnowBall> ball = zvSnowballManager::MakeSnowBall(chance.Range(0.3f, 0.5f), at, kIdentity))
        _balls.Add(ball);
    }
    if (_balls.Count() != kBalls) throw std::runtime_error("the snow world makes no snowballs");
    for (int frame = 0; frame < 15 * 60; ++frame) _application.RunFrame();  // the crowd comes, one a second
  }

  void RunFrame() {
    if (++_frame % 60 == 0) Roll();
    _application.RunFrame();
  }

  int Rolling() const {
    int rolling = 0;
    for (const auto& ball : _balls) rolling += ball && ball->rb && Length(ball->rb->Velocity()) > 1;
    return rolling;
  }

 private:
  /// Sends each ball that has stopped back toward the middle of the square.
  void Roll() {
    for (const auto& ball : _balls) {
      if (!ball || !ball->rb || Length(ball->rb->Velocity()) > 1) continue;
      const Vec3 toMiddle = (kSquare - ball->Owner()->Position()) * Vec3(1, 0, 1);
      ball->rb->SetVelocity(Normalized(toMiddle + Vec3(_chance.Range(-4.0f, 4.0f), 0, _chance.Range(-4.0f, 4.0f))) *
                            3.0f);
    }
  }

  engine::BenchApplication _application;
  List<Ref<zvSnowBall>> _balls;
  Random _chance{11};
  int _frame = 0;
};

void SnowWorld(benchmark::State& state) {
  SnowWorldBench world;
  for (auto _ : state) world.RunFrame();
  state.counters["rolling"] = world.Rolling();
}
BENCHMARK(SnowWorld)->Name("Wildlife/SnowWorld")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
