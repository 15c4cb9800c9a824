#include <benchmark/benchmark.h>

#include "engine/app/screen.h"
#include "engine/render/graphics.h"
#include "game/camera/planar_reflection.h"
#include "town_visit.h"

namespace game {
namespace {

/// A picture of 1280 by 720 from near the jetty's end, the huts in sight, with the sea's mirror drawn into it or, as
/// the measure it is held to, the same view without the mirror.
void MirrorSea(benchmark::State& state) {
  BenchApplication application;
  Screen::SetResolution(1280, 720, false);
  VisitTown(application, [] { return Vec3(41, 0.4f, -224); });
  for (int frame = 0; frame < 60; ++frame) application.RunFrame();
  const auto surfaces = FindAllInScenes<zvReflectionSurface>(Inactive::Include);
  if (surfaces.IsEmpty()) throw std::runtime_error("the sea has no mirror");
  if (state.range(0) == 0) {
    if (const auto target = surfaces[0]->Get<zvRenderTarget>()) target->SetEnabled(false);
  }

  Graphics& graphics = Graphics::Get();
  graphics.Screenshot();  // Compiles the shaders and builds the batches.
  for (auto _ : state) {
    application.RunFrame();
    graphics.Screenshot();
  }
  state.counters["draws"] = graphics.LastCost().drawCalls;
  state.counters["triangles"] = graphics.LastCost().triangles;
}
BENCHMARK(MirrorSea)
    ->Name("Town/MirrorSea")
    ->ArgName("mirror")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace game
