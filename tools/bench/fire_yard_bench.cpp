#include <benchmark/benchmark.h>

#include "game/core/objects/object.h"
#include "game/environment/effects/fire_manager.h"
#include "town_visit.h"

namespace game {
namespace {

constexpr int kBurning = 20;
/// A crate burns away after 10 s, so each round lights a fresh set before the last has gone.
constexpr int kFramesEachRound = 480;

/// The home town with a frog watching the works yard's fire corner, where twenty kindling crates burn at once in a
/// ring about the brazier, each showing flames and smoke and lighting those it touches.
class FireYardBench {
 public:
  FireYardBench() {
    Ref<SceneObject> corner;
    VisitTown(_application, [&] {
      corner = World::Get().FindByName("fire");
      if (!corner || !corner->Find("brazier")) throw std::runtime_error("the fire corner is missing");
      return corner->Find("brazier")->Position() + Vec3(-6, 0.05f, -3);
    });
    _centre = corner->Find("brazier")->Position();
    Light();
  }

  void RunFrame() {
    if (++_frame % kFramesEachRound == 0) Light();
    _application.RunFrame();
  }

 private:
  void Light() {
    for (int index = 0; index < kBurning; ++index) {
      const float angle = index * 2 * kPi / kBurning;
      const Vec3 at = _centre + Vec3(std::cos(angle) * 3.2f, 0.25f, std::sin(angle) * 3.2f);
      const Ref<SceneObject> crate = Instantiate(Load<SceneObject>("works/fire/kindling_crate"), at, kIdentity);
      if (!crate) throw std::runtime_error("no kindling");
      zvFireManager::Ignite(crate->Get<zvObject>());
    }
  }

  engine::BenchApplication _application;
  Vec3 _centre;
  int _frame = 0;
};

void FireYard(benchmark::State& state) {
  FireYardBench yard;
  for (auto _ : state) yard.RunFrame();
}
BENCHMARK(FireYard)->Name("Effects/FireYard")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
