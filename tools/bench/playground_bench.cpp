#include <benchmark/benchmark.h>

#include "engine/physics/rigid_body.h"
#include "town_visit.h"

namespace game {
namespace {

constexpr int kBodies = 20;
/// Every so many frames, what has come to rest is dropped again.
constexpr int kFramesEachDrop = 120;

/// The home town with a frog in the playground, and twenty balls and crates kept bouncing on the castle and the
/// mattress pile.
class BouncersBench {
 public:
  BouncersBench() {
    Ref<SceneObject> castle;
    Ref<SceneObject> mattress;
    VisitTown(_application, [&] {
      castle = World::Get().FindByName("bouncy castle");
      mattress = World::Get().FindByName("mattress pile");
      if (!castle || !mattress) throw std::runtime_error("the playground is missing");
      return castle->Position() + Vec3(0, 0.8f, -6);
    });
    for (int index = 0; index < kBodies; ++index) {
      const Ref<SceneObject> over = index % 2 ? castle : mattress;
      const Ref<SceneObject> thing = Instantiate(Load<SceneObject>(index % 4 < 2 ? "props/ball" : "props/crate"));
      if (!thing) throw std::runtime_error("no ball or crate");
      _bodies.Add({thing->Get<RigidBody>(), over->Position() + Vec3((index % 5) * 0.4f - 0.8f, 3 + index * 0.3f, 0)});
    }
    Drop();
  }

  void RunFrame() {
    if (++_frame % kFramesEachDrop == 0) Drop();
    _application.RunFrame();
  }

 private:
  struct Dropped {
    Ref<RigidBody> body;
    Vec3 from;
  };

  void Drop() {
    for (const Dropped& each : _bodies) {
      if (!each.body) continue;
      each.body->Owner()->SetPosition(each.from);
      each.body->SetVelocity(kZero);
      each.body->WakeUp();
    }
  }
  engine::BenchApplication _application;
  List<Dropped> _bodies;
  int _frame = 0;
};

void Bouncers(benchmark::State& state) {
  BouncersBench playground;
  for (auto _ : state) playground.RunFrame();
}
BENCHMARK(Bouncers)->Name("Playground/Bouncers")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
