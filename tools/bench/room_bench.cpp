#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "support/input_events.h"

namespace game {
namespace {

constexpr double kLongestLoad = 30;
/// The frog turns about after this many frames, so that it keeps running through the others.
constexpr int kFramesEachWay = 150;

/// The Balance Room as a player has it: one older frog, joined by the keys and out of bed, running to and fro past
/// the NPC frogs and the pigs, which stand south of the beds. Read it beside `Physics/Ragdolls50Bare`.
class RoomBench {
 public:
  RoomBench() {
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    zvSceneNavigator::GoToScene("balanceRoom");
    _application.RunFrame();
    RunUntil([] { return !zvSceneLoading::IsLoading(); }, kLongestLoad);
    if (zvSceneLoading::IsLoading()) throw std::runtime_error("the room did not load");
    // One press joins and wakes the frog in its bed, the next gets it up.
    for (int press = 0; press < 2; ++press) {
      KeyDown(Key::Space);
      RunSeconds(0.1);
      KeyUp(Key::Space);
      RunSeconds(1.5);
    }
    const auto registry = FindInScenes<zvDepreciated::zvFrogManager>();
    if (!registry || registry->playerFrogs.Count() != 1) throw std::runtime_error("no frog woke");
    RunSeconds(2);
  }

  /// One frame, the frog running one way or the other: left of the view from the bed leads past the others.
  void RunFrame() {
    if (_frame++ % kFramesEachWay == 0) {
      KeyUp(_out ? Key::A : Key::D);
      _out = !_out;
      KeyDown(_out ? Key::A : Key::D);
    }
    _application.RunFrame();
  }

  static int Frogs() {
    const auto registry = FindInScenes<zvDepreciated::zvFrogManager>();
    return registry ? registry->frogs.Count() + registry->pigs.Count() : 0;
  }

 private:
  void RunSeconds(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) _application.RunFrame();
  }
  void RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) _application.RunFrame();
  }

  engine::BenchApplication _application;
  int _frame = 0;
  bool _out = false;
};

void Room(benchmark::State& state) {
  RoomBench room;
  for (auto _ : state) room.RunFrame();
  state.counters["frogs and pigs"] = RoomBench::Frogs();
}
BENCHMARK(Room)->Name("OlderFrog/Room")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
