/*
 * Times drawing a picture of a sample town at several quality settings, with a bare sky as the
 * floor to compare with, and then frames that take no picture. Each benchmark starts its own
 * application and fills the scene through the same helpers, so the views match. The drawn ones
 * share a loop that takes one screenshot before the clock starts.
 */
#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

void AddCamera() {
  const Ref<SceneObject> eye = SceneObject::Create("camera");
  eye->SetPose({-20, 3, -1}, FromEuler(10, 70, 0));
  eye->Add<Camera>();
  Instantiate(Load<SceneObject>("sky/daylight"));
}

/// About the budget of one view.
void AddTown() {
  constexpr int kStreets = 4;
  constexpr int kBlocks = 3;
  // Three blocks along x and four rows along z: block 7 lands at x = 1 * 60 and z = (2 - 1) * 28 =
  // 28.
  for (int block = 0; block < kStreets * kBlocks; ++block) {
    Instantiate(Load<SceneObject>("showroom/street"), Vec3(block % kBlocks * 60, 0, (block / kBlocks - 1) * 28),
                kIdentity);
  }
  Instantiate(Load<SceneObject>("town/lawn"), {0, -0.1f, 0}, kIdentity)->SetLocalScale(Vec3(60));
}

void DrawRepeatedly(benchmark::State& state) {
  Graphics& graphics = Graphics::Get();
  graphics.Screenshot();  // Compiles the shaders and builds the batches.
  for (auto _ : state) graphics.Screenshot();
  // The counters describe the last picture only, not a sum over the run. Draws include those for
  // shadows, while shadow triangles are counted apart.
  state.counters["draws"] = graphics.LastCost().drawCalls + graphics.LastCost().shadowDrawCalls;
  state.counters["triangles"] = graphics.LastCost().triangles;
  state.counters["shadow_triangles"] = graphics.LastCost().shadowTriangles;
}

/// A picture of 1280 by 720, read back, at one quality level and number of samples.
void Town(benchmark::State& state) {
  BenchApplication application;
  Quality::SetLevel(static_cast<int>(state.range(0)));
  Quality::SetMultisampling(static_cast<int>(state.range(1)));
  AddCamera();
  AddTown();
  DrawRepeatedly(state);
}
// Five levels by two sample counts make ten runs. Wall time is used because processor time would
// miss waiting for the picture.
BENCHMARK(Town)
    ->Name("Picture/Town")
    ->ArgNames({"level", "samples"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BareSky(benchmark::State& state) {
  BenchApplication application;
  Quality::SetMultisampling(1);
  AddCamera();
  DrawRepeatedly(state);
}
BENCHMARK(BareSky)->Name("Picture/BareSky")->Unit(benchmark::kMillisecond)->UseRealTime();

/// Frames in which nothing is drawn, without and with the town.
void Headless(benchmark::State& state) {
  BenchApplication application;
  AddCamera();
  // Argument 0 leaves the town out, so the difference between the two runs is what its objects
  // cost a frame undrawn.
  if (state.range(0)) AddTown();
  for (auto _ : state) application.RunFrame();
}
BENCHMARK(Headless)->Name("Picture/HeadlessWithTown")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
