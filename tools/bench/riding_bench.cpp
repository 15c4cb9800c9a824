#include <benchmark/benchmark.h>

#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/players/player.h"
#include "town_visit.h"

namespace game {
namespace {

/// Seconds that the frog may take to walk into the moped.
constexpr double kLongestWalk = 4;
/// The rider turns the other way after this many frames, weaving about the square.
constexpr int kFramesEachWay = 150;

/// The home town at full density with the frog on the car park's moped, brought to the square and ridden about it
/// with the engine, the two-wheeler physics, its sound and its tyre marks all at work.
class RidingBench {
 public:
  RidingBench() {
    Ref<SceneObject> moped;
    VisitTown(
        _application,
        [&] {
          moped = World::Get().FindByName("moped");
          const Ref<SceneObject> square = World::Get().FindByName("fountain");
          if (!moped || !square) throw std::runtime_error("the moped or the square is missing");
          const Vec3 at = square->Position() + Vec3(8, 0.05f, 0);
          moped->Get<RigidBody>()->SetPosition(at);
          moped->Get<RigidBody>()->SetRotation(kIdentity);
          return at - Vec3(0, 0, 1.6f);
        },
        /*fullCrowd=*/true);
    KeyDown(Key::W);
    for (int frame = 0; frame < kLongestWalk * 60 && !Seated(); ++frame) _application.RunFrame();
    if (!Seated()) throw std::runtime_error("the frog did not get on the moped");
    KeyDown(Key::D);
  }

  void RunFrame() {
    if (++_frame % kFramesEachWay == 0) {
      KeyUp(_right ? Key::D : Key::A);
      _right = !_right;
      KeyDown(_right ? Key::D : Key::A);
    }
    _application.RunFrame();
  }

 private:
  static bool Seated() {
    const auto players = zvPlayerManagement::GetPlayers();
    return players.Count() == 1 && players[0]->avatar && players[0]->avatar->isSeated();
  }

  engine::BenchApplication _application;
  int _frame = 0;
  bool _right = true;
};

void Riding(benchmark::State& state) {
  RidingBench ride;
  for (auto _ : state) ride.RunFrame();
}
BENCHMARK(Riding)->Name("Town/Riding")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
