#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "support/input_events.h"

namespace game {
namespace {

constexpr double kLongestLoad = 60;
constexpr int kBodies = 20;
/// Every so many frames, what has come to rest is dropped again.
constexpr int kFramesEachDrop = 120;

/// The home town with a frog in the playground, and twenty balls and crates kept bouncing on the castle and the
/// mattress pile.
class BouncersBench {
 public:
  BouncersBench() {
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    zvSceneNavigator::GoToScene(zvSceneNavigator::voveriz());
    _application.RunFrame();
    for (int frame = 0; frame < kLongestLoad * 60 && zvSceneLoading::IsLoading(); ++frame) _application.RunFrame();
    if (zvSceneLoading::IsLoading()) throw std::runtime_error("the town did not load");
    const Ref<SceneObject> home = World::Get().FindByName("green frog's home");
    const Ref<SceneObject> castle = World::Get().FindByName("bouncy castle");
    const Ref<SceneObject> mattress = World::Get().FindByName("mattress pile");
    if (!home || !castle || !mattress) throw std::runtime_error("the playground is missing");
    home->SetPose(castle->Position() + Vec3(0, 0.8f, -6), kIdentity);
    for (int press = 0; press < 2; ++press) {
      KeyDown(Key::Space);
      RunSeconds(0.1);
      KeyUp(Key::Space);
      RunSeconds(1);
    }
    if (zvPlayerManagement::GetPlayers().Count() != 1) throw std::runtime_error("no frog was picked");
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
  void RunSeconds(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) _application.RunFrame();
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
