#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/legacy/cars/car_control.h"

namespace game {
namespace {

constexpr int kCars = 4;
constexpr int kMeasuredSteps = 400;
/// The cars turn the other way this often, so that they slide as well as roll.
constexpr int kStepsEachWay = 100;

/// Four of the Race Tracks' older cars driven flat out on an open floor, steering from side to side: their wheels
/// rebuild their friction curves every step. Read it beside `Physics/Ragdolls50Bare`.
void FourCars(benchmark::State& state) {
  BenchApplication application;
  const auto floor = SceneObject::Create("floor");
  floor->SetLayer(LayerByName("Terrain"));
  floor->Add<BoxCollider>()->SetSize({400, 1, 400});
  floor->SetPosition({0, -0.5f, 0});
  List<Ref<Trelvane::CarControl>> cars;
  for (int index = 0; index < kCars; ++index) {
    const auto car =
        Instantiate(Load<SceneObject>("rooms/race_tracks/older/car"), Vec3(index * 8.0f - 12, 0.3f, 0), kIdentity);
    if (!car) throw std::runtime_error("no older car");
    cars.Add(car->Get<Trelvane::CarControl>());
  }
  for (int settle = 0; settle < 50; ++settle) application.RunFrame(Clock::kStep);
  for (int step = 0; auto _ : state) {
    const float steer = (step++ / kStepsEachWay) % 2 == 0 ? 0.6f : -0.6f;
    for (const auto& car : cars) {
      car->motorInput = 1;
      car->steerInput = steer;
      car->CalculateSteerAngles();
    }
    application.RunFrame(Clock::kStep);
  }
}
BENCHMARK(FourCars)->Name("OlderCar/FourCars")->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
