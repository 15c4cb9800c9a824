#include <benchmark/benchmark.h>

#include "town_visit.h"

namespace game {
namespace {

/// Game Island with the green frog on the plaza before the kiosks, as a player arrives there. Read it beside
/// `Town/Frame`.
void Island(benchmark::State& state) {
  engine::BenchApplication application;
  VisitTown(
      application, [] { return Vec3(0, 0, -4); }, /*fullCrowd=*/false, "Zubrel_SummerGamesIsland_Core");
  for (auto _ : state) application.RunFrame();
}
BENCHMARK(Island)->Name("Island/Frame")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
