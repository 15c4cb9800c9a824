#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/save/save_system.h"

namespace game {
namespace {

constexpr double kLongestLoad = 30;
constexpr int kSharks = 20;

/// The Water Room with twenty physics sharks in place of its own, swimming about its pool in four rows of five, and
/// nobody in it: each frame
/// steers, pushes and buoys them all. Read it beside `Physics/Ragdolls50Bare`.
class SharksBench {
 public:
  SharksBench() {
    zvSaveSystem::SetPlatformDefaults();
    zvSceneNavigator::GoToScene("sharkPool");
    _application.RunFrame();
    for (int frame = 0; frame < kLongestLoad * 60 && zvSceneLoading::IsLoading(); ++frame) _application.RunFrame();
    if (zvSceneLoading::IsLoading()) throw std::runtime_error("the room did not load");
    // Its own sharks and spawners make way for the twenty.
    for (const std::string_view name : {"shark spawner", "beast spawner", "shark west", "shark south"})
      World::Get().FindByName(name)->SetActive(false);
    const Ref<SceneObject> shark = Load<SceneObject>("wildlife/shark");
    for (int index = 0; index < kSharks; ++index) {
      const Vec3 at{-24.f + 12.f * static_cast<float>(index % 5), -2.f - static_cast<float>(index % 3),
                    -12.f + 8.f * static_cast<float>(index / 5)};
      Instantiate(shark, at, AngleAxis(37.f * static_cast<float>(index), kUp));
    }
    for (int frame = 0; frame < 120; ++frame) _application.RunFrame();
  }

  void RunFrame() { _application.RunFrame(); }

  static int Sharks() { return FindAllInScenes<zvSharkController>().Count(); }

 private:
  engine::BenchApplication _application;
};

void Sharks(benchmark::State& state) {
  SharksBench pool;
  for (auto _ : state) pool.RunFrame();
  state.counters["sharks"] = SharksBench::Sharks();
}
BENCHMARK(Sharks)->Name("Wildlife/Sharks20")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
