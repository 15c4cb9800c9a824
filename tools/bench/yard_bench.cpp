#include <benchmark/benchmark.h>

#include "engine/physics/rigid_body.h"
#include "town_visit.h"

namespace game {
namespace {

/// Every so many frames, the crates go back onto the belt and into the fan's stream.
constexpr int kFramesEachRound = 180;
/// The frog turns about after this many frames, pushing the trolley one way and pulling it back the other.
constexpr int kFramesEachWay = 120;

/// The home town with a frog in the yard beyond the car park and everything there moving: crates riding the depot's
/// belts, the treadmill running, boxes tumbling in the big fan's stream and the trolley rolling on its casters.
class YardBench {
 public:
  YardBench() {
    Ref<SceneObject> yard;
    Ref<SceneObject> line;
    VisitTown(_application, [&] {
      yard = World::Get().FindByName("machines");
      line = World::Get().FindByName("belt line");
      if (!yard || !line || !yard->Find("machines/trolley")) throw std::runtime_error("the yard is missing");
      return yard->Find("machines/trolley")->Position() + Vec3(0, 0.05f, -2.5f);
    });

    // Four crates along the belts, and three boxes in the fan's stream.
    const Vec3 belt = line->Find("belts")->Position();
    const Vec3 fan = yard->Find("machines/big fan")->Position();
    for (int index = 0; index < 4; ++index) Add(belt + Vec3(0, 1.25f, 1.0f + index * 2.5f));
    for (int index = 0; index < 3; ++index) Add(fan + Vec3(3.0f + index * 1.5f, 0.45f, index - 1.0f));
    Place();
  }

  void RunFrame() {
    if (++_frame % kFramesEachRound == 0) Place();
    if (_frame % kFramesEachWay == 1) {
      KeyUp(_ahead ? Key::W : Key::S);
      _ahead = !_ahead;
      KeyDown(_ahead ? Key::W : Key::S);
    }
    _application.RunFrame();
  }

 private:
  struct Placed {
    Ref<RigidBody> body;
    Vec3 at;
  };

  void Add(const Vec3& at) {
    const Ref<SceneObject> crate = Instantiate(Load<SceneObject>("props/crate"));
    if (!crate) throw std::runtime_error("no crate");
    _bodies.Add({crate->Get<RigidBody>(), at});
  }
  void Place() {
    for (const Placed& each : _bodies) {
      if (!each.body) continue;
      each.body->Owner()->SetPosition(each.at);
      each.body->SetVelocity(kZero);
      each.body->SetAngularVelocity(kZero);
      each.body->WakeUp();
    }
  }
  engine::BenchApplication _application;
  List<Placed> _bodies;
  int _frame = 0;
  bool _ahead = false;
};

void Yard(benchmark::State& state) {
  YardBench yard;
  for (auto _ : state) yard.RunFrame();
}
BENCHMARK(Yard)->Name("Yard/Frame")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
