#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "game/weapons/ballistics/bullet_collision.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {
namespace {

constexpr int kRounds = 200;

/// Frames of two hundred rounds in flight over scenery, each stepped by the flight law, with or without its hit test.
/// The rounds never land: they are started again whenever they have slowed.
void RoundsInFlight(benchmark::State& state, bool testsHits) {
  BenchApplication application;
  const Ref<SceneObject> ground = SceneObject::Create("ground");
  ground->SetPosition({0, -1, 0});
  ground->Add<BoxCollider>()->SetSize(Vec3(400, 2, 400));
  const Ref<SceneObject> muzzle = SceneObject::Create("muzzle");
  muzzle->SetPosition({0, 50, 0});
  List<Ref<zvBulletFlight>> rounds;
  for (int i = 0; i < kRounds; ++i) {
    const Ref<SceneObject> round = SceneObject::Create("round");
    const Ref<zvBulletFlight> flight = round->Add<zvBulletFlight>();
    flight->bulletData.muzzleVelocity = 100;
    flight->bulletData.C_l = 0;
    if (testsHits) {
      const auto test = round->Add<zvBulletCollision>();
      test->impactLayers = LayerMask::All();
      test->ballisticsLayers = LayerMask::Named({"Ragdoll"});
    }
    rounds.Add(flight);
  }
  for (auto _ : state) {
    for (const Ref<zvBulletFlight>& flight : rounds) {
      if (!flight->inFlight()) flight->Launch(muzzle);
    }
    application.RunFrame();
  }
}
BENCHMARK_CAPTURE(RoundsInFlight, , false)->Name("Weapons/Rounds200Bare")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RoundsInFlight, , true)->Name("Weapons/Rounds200WithHitTest")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
