#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/save/save_system.h"

namespace game {
namespace {

constexpr int kLongestLoadFrames = 3600;

/// A frame of the town at the quality of a new installation, in a software window of 1280 by 720 (one sample a
/// pixel), looking across the square from its corner by the high street, with the townsfolk about.
void Square(benchmark::State& state) {
  engine::BenchApplication application;
  zvSaveSystem::SetPlatformDefaults();
  Quality::SetMultisampling(Quality::Current().softwareSamples);
  zvSceneNavigator::GoToScene(zvSceneNavigator::voveriz());
  for (int frame = 0; frame < kLongestLoadFrames && (frame == 0 || zvSceneLoading::IsLoading()); ++frame) {
    application.RunFrame();
  }
  if (zvSceneLoading::IsLoading()) throw std::runtime_error("the town did not load");
  if (const Ref<SceneObject> overview = World::Get().FindByName("overview camera")) overview->SetActive(false);
  const Ref<SceneObject> eye = Instantiate(Load<SceneObject>("camera/scene"));
  eye->SetPose({-4, 3, -94}, FromEuler(10, 235, 0));
  Graphics& graphics = Graphics::Get();
  application.RunFrame();
  graphics.Screenshot();  // Compiles the shaders and builds the batches.
  for (auto _ : state) {
    application.RunFrame();
    graphics.Screenshot();
  }
  state.counters["draws"] = graphics.LastCost().drawCalls + graphics.LastCost().shadowDrawCalls;
  state.counters["triangles"] = graphics.LastCost().triangles;
  state.counters["shadow_triangles"] = graphics.LastCost().shadowTriangles;
}
BENCHMARK(Square)->Name("Picture/Square")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
